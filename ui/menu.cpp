// menu.cpp - menus over QMenu, with command ids kept in each action.
#include "ui/menu.h"

#include "ui/frame.h"
#include "ui/internal.h"
#include "ui/module.h"
#include "ui/seam_internal.h"
#include "ui/window.h"

#include <QAction>
#include <QMenu>

namespace ui {

namespace {

constexpr const char* IdProperty = "uiCommandId";

int IdOf(const QAction* a) { return a->property(IdProperty).toInt(); }

QAction* MakeItem(QMenu* owner, int id, const QString& text, const std::shared_ptr<std::function<void(int)>>& sink) {
    auto* a = new QAction(text, owner);
    a->setProperty(IdProperty, id);
    QObject::connect(a, &QAction::triggered, a, [sink, id] {
        if (*sink) (*sink)(id);
    });
    return a;
}

QAction* MakeSeparator(QMenu* owner, int id) {
    auto* a = new QAction(owner);
    a->setSeparator(true);
    a->setProperty(IdProperty, id);
    return a;
}

}  // namespace

QMenu* NativeAccess::Of(const Menu& m) { return m.menu_; }

Menu::Menu() : menu_(new QMenu), sink_(std::make_shared<std::function<void(int)>>()) {}

Menu::~Menu() {
    subs_.clear();
    delete menu_;
}

std::unique_ptr<Menu> Menu::Load(const Module& module, int id) {
    auto m = std::make_unique<Menu>();
    const OrvresMenu* res = module.FindMenu(id);
    if (!res) return m;
    struct Builder {
        static void Add(Menu& into, const OrvresMenuItem* items, int count) {
            for (int i = 0; i < count; ++i) {
                const OrvresMenuItem& it = items[i];
                if (it.kind == ORVRES_MENU_SEPARATOR) {
                    into.AppendSeparator(it.id);
                } else if (it.kind == ORVRES_MENU_POPUP) {
                    Menu* sub = into.AppendPopup(Text::FromUtf8(it.text ? it.text : ""));
                    Add(*sub, it.children, it.child_count);
                } else {
                    into.AppendItem(it.id, Text::FromUtf8(it.text ? it.text : ""));
                }
            }
        }
    };
    Builder::Add(*m, res->items, res->item_count);
    return m;
}

int Menu::GetItemCount() const { return static_cast<int>(menu_->actions().size()); }

int Menu::GetItemId(int pos) const {
    const QList<QAction*> acts = menu_->actions();
    if (pos < 0 || pos >= acts.size()) return -1;
    return acts[pos]->menu() ? 0 : IdOf(acts[pos]);
}

Menu* Menu::GetSubMenu(int pos) const {
    const QList<QAction*> acts = menu_->actions();
    if (pos < 0 || pos >= acts.size() || !acts[pos]->menu()) return nullptr;
    for (const auto& s : subs_)
        if (s->menu_ == acts[pos]->menu()) return s.get();
    return nullptr;
}

bool Menu::IsSeparator(int pos) const {
    const QList<QAction*> acts = menu_->actions();
    return pos >= 0 && pos < acts.size() && acts[pos]->isSeparator();
}

std::string Menu::GetItemTextAt(int pos) const {
    const QList<QAction*> acts = menu_->actions();
    if (pos < 0 || pos >= acts.size()) return {};
    return ToCp936(acts[pos]->text());
}

namespace {

// The action with command id `id` in `m` or its pop-ups, and the QMenu holding it.
QAction* Find(QMenu* m, int id, QMenu** holder) {
    for (QAction* a : m->actions()) {
        if (QMenu* sub = a->menu()) {
            if (QAction* found = Find(sub, id, holder)) return found;
        } else if (IdOf(a) == id && id != 0) {
            if (holder) *holder = m;
            return a;
        }
    }
    return nullptr;
}

}  // namespace

bool Menu::HasItem(int id) const { return Find(menu_, id, nullptr) != nullptr; }

bool Menu::InsertItemBefore(int beforeId, int id, Text text) {
    QMenu* holder = nullptr;
    QAction* before = Find(menu_, beforeId, &holder);
    if (!before) return false;
    holder->insertAction(before, MakeItem(holder, id, ToQString(text), sink_));
    return true;
}

bool Menu::InsertSeparatorBefore(int beforeId, int id) {
    QMenu* holder = nullptr;
    QAction* before = Find(menu_, beforeId, &holder);
    if (!before) return false;
    holder->insertAction(before, MakeSeparator(holder, id));
    return true;
}

bool Menu::AppendItem(int id, Text text) {
    menu_->addAction(MakeItem(menu_, id, ToQString(text), sink_));
    return true;
}

bool Menu::AppendSeparator(int id) {
    menu_->addAction(MakeSeparator(menu_, id));
    return true;
}

Menu* Menu::AppendPopup(Text text) {
    auto sub = std::make_unique<Menu>();
    sub->sink_ = sink_;
    sub->menu_->setTitle(ToQString(text));
    menu_->addMenu(sub->menu_);
    subs_.push_back(std::move(sub));
    return subs_.back().get();
}

bool Menu::DeleteItem(int id) {
    QMenu* holder = nullptr;
    QAction* a = Find(menu_, id, &holder);
    if (!a) return false;
    holder->removeAction(a);
    delete a;
    return true;
}

bool Menu::SetItemText(int id, Text text) {
    QAction* a = Find(menu_, id, nullptr);
    if (!a) return false;
    a->setText(ToQString(text));
    return true;
}

std::string Menu::GetItemText(int id) const {
    QAction* a = Find(menu_, id, nullptr);
    return a ? ToCp936(a->text()) : std::string();
}

bool Menu::CheckItem(int id, bool checked) {
    QAction* a = Find(menu_, id, nullptr);
    if (!a) return false;
    a->setCheckable(true);
    a->setChecked(checked);
    return true;
}

bool Menu::IsChecked(int id) const {
    QAction* a = Find(menu_, id, nullptr);
    return a && a->isChecked();
}

bool Menu::EnableItem(int id, bool enabled) {
    QAction* a = Find(menu_, id, nullptr);
    if (!a) return false;
    a->setEnabled(enabled);
    return true;
}

bool Menu::IsEnabled(int id) const {
    QAction* a = Find(menu_, id, nullptr);
    return a && a->isEnabled();
}

std::vector<int> Menu::CommandIds() const {
    std::vector<int> ids;
    struct Walk {
        static void Run(QMenu* m, std::vector<int>& out) {
            for (QAction* a : m->actions()) {
                if (QMenu* sub = a->menu()) Run(sub, out);
                else if (IdOf(a) != 0) out.push_back(IdOf(a));
            }
        }
    };
    Walk::Run(menu_, ids);
    return ids;
}

void ApplyEnabler(QAction* a, const CommandEnabler& ce) {
    a->setEnabled(ce.Handled() && ce.Enabled());
    if (ce.Checked() >= 0) {
        a->setCheckable(true);
        a->setChecked(ce.Checked() == BF_CHECKED);
    }
}

int TrackPopupMenu(Menu& popup, Point where, Window& owner) {
    // The owner's enablers first, as when the menu opens.
    struct Walk {
        static void Run(QMenu* m, Window& owner) {
            for (QAction* a : m->actions()) {
                if (QMenu* sub = a->menu()) {
                    Run(sub, owner);
                } else if (!a->isSeparator() && IdOf(a) != 0) {
                    CommandEnabler ce(IdOf(a));
                    owner.RunEnabler(ce);
                    ApplyEnabler(a, ce);
                }
            }
        }
    };
    Walk::Run(NativeOf(popup), owner);
    int chosen = 0;
    if (std::optional<int> answer = seam::TakePopupAnswer()) {
        QAction* a = Find(NativeOf(popup), *answer, nullptr);
        chosen = a && a->isEnabled() ? *answer : 0;
    } else if (test::InTestMode()) {
        seam::RecordUnanswered("popup menu");
    } else {
        QAction* a = NativeOf(popup)->exec(QPoint(where.x, where.y));
        chosen = a && !a->menu() ? IdOf(a) : 0;
    }
    if (chosen != 0 && owner.IsWindow())
        Deliver(owner.GetHandle(), Message{WM_COMMAND, MakeWParam(static_cast<unsigned>(chosen), BN_CLICKED), 0});
    return chosen;
}

}  // namespace ui
