// response_table.h - response tables: a static array beside each window class
// mapping a command id, a control notification or a message to a member
// function, so a class's whole dispatch reads as one table. A table chains to
// its base class's table; Window::Dispatch (window.cpp) is the one place that
// says in which order they are searched.
//
//   class MyClient : public ui::MdiClient {
//       void CmFileNew();
//       void CeFileSave(ui::CommandEnabler& ce);
//       ui::Result EvUser(ui::WParam code, ui::LParam mark);
//       UI_DECLARE_RESPONSE_TABLE();
//   };
//   UI_DEFINE_RESPONSE_TABLE(MyClient, ui::MdiClient,
//       ui::OnCommand<&MyClient::CmFileNew>(101),
//       ui::OnEnable<&MyClient::CeFileSave>(103),
//       ui::OnMessage<&MyClient::EvUser>(ui::WM_USER))
//
// Handlers are plain member functions; the table is defined in class scope,
// so they may be private.
#pragma once

#include "ui/geometry.h"
#include "ui/messages.h"

#include <cstddef>
#include <type_traits>

namespace ui {

class Window;

// What an enabler is handed: the state of one menu item or tool-bar button.
class CommandEnabler {
public:
    explicit CommandEnabler(int id) : id_(id) {}
    int Id() const { return id_; }
    void Enable(bool on = true) { enabled_ = on; handled_ = true; }
    void SetCheck(int state) { checked_ = state; handled_ = true; }  // BF_CHECKED or BF_UNCHECKED
    bool Enabled() const { return enabled_; }
    int Checked() const { return checked_; }  // -1: the enabler left it alone
    bool Handled() const { return handled_; }
    void SetHandled() { handled_ = true; }

private:
    int id_;
    bool enabled_ = true;
    int checked_ = -1;
    bool handled_ = false;
};

struct ResponseEntry {
    enum class Kind : unsigned char { Command, Enabler, Notify, Message };
    Kind kind;
    unsigned code;  // Command, Enabler: first id; Notify: control id; Message: message
    unsigned last;  // Command, Enabler: last id; Notify: notification code
    Result (*call)(Window&, const Message&);

    bool Matches(const Message& m) const;
};

struct ResponseTable {
    const ResponseTable* base;
    const ResponseEntry* entries;
    std::size_t count;
};

namespace detail {

template <class T> struct MemberOf;
template <class C, class F> struct MemberOf<F C::*> { using Class = C; };
template <auto F> using ClassOf = typename MemberOf<decltype(F)>::Class;

template <class R> Result ToResult(R r) {
    if constexpr (std::is_pointer_v<R>) return reinterpret_cast<Result>(r);
    else return static_cast<Result>(r);
}

// Calls F with the arguments, turning a void result into 0.
template <auto F, class... A> Result Invoke(Window& w, A&&... a) {
    auto& self = static_cast<ClassOf<F>&>(w);
    using R = std::invoke_result_t<decltype(F), ClassOf<F>&, A...>;
    if constexpr (std::is_void_v<R>) {
        (self.*F)(static_cast<A&&>(a)...);
        return 0;
    } else {
        return ToResult((self.*F)(static_cast<A&&>(a)...));
    }
}

template <auto F> Result CommandThunk(Window& w, const Message& m) {
    using C = ClassOf<F>;
    if constexpr (std::is_invocable_v<decltype(F), C&>) return Invoke<F>(w);
    else return Invoke<F>(w, static_cast<int>(LoWord(m.wParam)));
}

template <auto F> Result EnablerThunk(Window& w, const Message& m) {
    return Invoke<F>(w, *reinterpret_cast<CommandEnabler*>(m.lParam));
}

template <auto F> Result MessageThunk(Window& w, const Message& m) {
    using C = ClassOf<F>;
    if constexpr (std::is_invocable_v<decltype(F), C&>) return Invoke<F>(w);
    else if constexpr (std::is_invocable_v<decltype(F), C&, const Message&>) return Invoke<F>(w, m);
    else return Invoke<F>(w, m.wParam, m.lParam);
}

template <auto F> Result KeyThunk(Window& w, const Message& m) {
    return Invoke<F>(w, static_cast<unsigned>(m.wParam), KeyMods(m.lParam));
}
template <auto F> Result TimerThunk(Window& w, const Message& m) {
    return Invoke<F>(w, static_cast<unsigned>(m.wParam));
}
template <auto F> Result MouseThunk(Window& w, const Message& m) {
    return Invoke<F>(w, static_cast<unsigned>(m.wParam), Point{PointX(m.lParam), PointY(m.lParam)});
}
template <auto F> Result ScrollThunk(Window& w, const Message& m) {
    return Invoke<F>(w, LoWord(m.wParam), static_cast<int>(static_cast<std::int16_t>(HiWord(m.wParam))));
}
template <auto F> Result ActivateThunk(Window& w, const Message& m) {
    return Invoke<F>(w, static_cast<Handle>(m.lParam), static_cast<Handle>(m.wParam));
}
template <auto F> Result SizeThunk(Window& w, const Message& m) {
    return Invoke<F>(w, static_cast<unsigned>(m.wParam), Size{PointX(m.lParam), PointY(m.lParam)});
}

}  // namespace detail

// Command id (menu item, tool-bar button, push button): void F() or void F(int id).
template <auto F> constexpr ResponseEntry OnCommand(int id) {
    return {ResponseEntry::Kind::Command, static_cast<unsigned>(id), static_cast<unsigned>(id),
            &detail::CommandThunk<F>};
}
template <auto F> constexpr ResponseEntry OnCommandRange(int first, int last) {
    return {ResponseEntry::Kind::Command, static_cast<unsigned>(first), static_cast<unsigned>(last),
            &detail::CommandThunk<F>};
}
// Enabler: void F(CommandEnabler&). Runs when a menu opens and, for tool-bar
// buttons, when the program is idle.
template <auto F> constexpr ResponseEntry OnEnable(int id) {
    return {ResponseEntry::Kind::Enabler, static_cast<unsigned>(id), static_cast<unsigned>(id),
            &detail::EnablerThunk<F>};
}
template <auto F> constexpr ResponseEntry OnEnableRange(int first, int last) {
    return {ResponseEntry::Kind::Enabler, static_cast<unsigned>(first), static_cast<unsigned>(last),
            &detail::EnablerThunk<F>};
}
// Control notification (CBN_SELCHANGE, TCN_SELCHANGE, a scroll-bar control's
// SB_ code, ...): F() or F(const Message&).
template <auto F> constexpr ResponseEntry OnNotify(int controlId, unsigned notification) {
    return {ResponseEntry::Kind::Notify, static_cast<unsigned>(controlId), notification,
            &detail::MessageThunk<F>};
}
// Any message: F(), F(const Message&) or F(WParam, LParam); the result is the
// message's result (void gives 0).
template <auto F> constexpr ResponseEntry OnMessage(unsigned msg) {
    return {ResponseEntry::Kind::Message, msg, 0, &detail::MessageThunk<F>};
}
// Cracked forms of the messages the program handles.
template <auto F> constexpr ResponseEntry OnKeyDown() {  // F(unsigned key, unsigned keyMods)
    return {ResponseEntry::Kind::Message, WM_KEYDOWN, 0, &detail::KeyThunk<F>};
}
template <auto F> constexpr ResponseEntry OnKeyUp() {
    return {ResponseEntry::Kind::Message, WM_KEYUP, 0, &detail::KeyThunk<F>};
}
template <auto F> constexpr ResponseEntry OnTimer() {  // F(unsigned timerId)
    return {ResponseEntry::Kind::Message, WM_TIMER, 0, &detail::TimerThunk<F>};
}
template <auto F> constexpr ResponseEntry OnMouse(unsigned msg) {  // F(unsigned mk, Point)
    return {ResponseEntry::Kind::Message, msg, 0, &detail::MouseThunk<F>};
}
template <auto F> constexpr ResponseEntry OnVScroll() {  // F(unsigned code, int thumb)
    return {ResponseEntry::Kind::Message, WM_VSCROLL, 0, &detail::ScrollThunk<F>};
}
template <auto F> constexpr ResponseEntry OnMDIActivate() {  // F(Handle activated, Handle deactivated)
    return {ResponseEntry::Kind::Message, WM_MDIACTIVATE, 0, &detail::ActivateThunk<F>};
}
template <auto F> constexpr ResponseEntry OnSize() {  // F(unsigned kind, Size client)
    return {ResponseEntry::Kind::Message, WM_SIZE, 0, &detail::SizeThunk<F>};
}

}  // namespace ui

// Inside the class: the table's declaration and its accessor.
#define UI_DECLARE_RESPONSE_TABLE()                                      \
public:                                                                  \
    static const ::ui::ResponseTable ResponseTableOf;                    \
    const ::ui::ResponseTable& GetResponseTable() const override {       \
        return ResponseTableOf;                                          \
    }                                                                    \
                                                                         \
private:                                                                 \
    static const ::ui::ResponseEntry ResponseEntries[]

// In one source file: the entries, chained to the base class's table.
#define UI_DEFINE_RESPONSE_TABLE(Class, Base, ...)                          \
    const ::ui::ResponseEntry Class::ResponseEntries[] = {__VA_ARGS__};     \
    const ::ui::ResponseTable Class::ResponseTableOf = {                    \
        &Base::ResponseTableOf, Class::ResponseEntries,                     \
        sizeof(Class::ResponseEntries) / sizeof(Class::ResponseEntries[0])}
