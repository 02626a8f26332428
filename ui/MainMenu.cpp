/*
 * Builds the menu bar from the table of menus and afterwards keeps its items in step with the
 * lesson. The constructor walks the rows once, files menus and items by name, and lets
 * addOperations expand one special row into the list of operations. Menu and Item find things by
 * those names, and Mirror uses them to copy the lesson's state onto the items. The operations'
 * items are instead found by position, which must match the order of Operations().
 */
#include "MainMenu.h"

#include "Lesson.h"
#include "MenuBarNote.h"
#include "Menus.h"
#include "OperationShortcut.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <stdexcept>

namespace {

// The table holds untranslated captions, and translations are looked up in the "TForm1" context,
// so a caption filed under another context would stay untranslated.
QString captionOf(const char *caption)
{
    return QCoreApplication::translate("TForm1", caption);
}

// The standard keys give the platform's own shortcut, while Presentation is F5 everywhere. A row
// with UsualKey::None leaves the switch and uses the shortcut written in the table.
QKeySequence shortcutOf(const MenuItemRow &row)
{
    switch (row.usualKey) {
    case UsualKey::Open:
        return QKeySequence::Open;
    case UsualKey::Save:
        return QKeySequence::Save;
    case UsualKey::Quit:
        return QKeySequence::Quit;
    case UsualKey::HelpContents:
        return QKeySequence::HelpContents;
    case UsualKey::Presentation:
        return QKeySequence(Qt::Key_F5);
    case UsualKey::None:
        break;
    }
    return QKeySequence(QLatin1String(row.shortcut), QKeySequence::PortableText);
}

} // namespace

MainMenu::MainMenu(QMainWindow *window)
{
    MainMenu1 = window->menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    for (const MenuRow &menuRow : MainMenuRows()) {
        QMenu *menu = MainMenu1->addMenu(captionOf(menuRow.caption));
        menu->setObjectName(QLatin1String(menuRow.name));
        menus.insert(menu->objectName(), menu);
        QActionGroup *choices = nullptr; // of the choices in a row
        for (const MenuItemRow &row : menuRow.items) {
            if (row.startsGroup)
                menu->addSeparator();
            // This row stands for the whole list of operations. Their items are not filed in
            // items, so Item() throws for their names; OperationItems is the way to them.
            if (row.kind == MenuItemKind::Operations) {
                addOperations(menu);
                continue;
            }
            QAction *item = menu->addAction(captionOf(row.caption));
            item->setObjectName(QLatin1String(row.name));
            items.insert(item->objectName(), item);
            item->setCheckable(row.kind != MenuItemKind::Command);
            item->setShortcut(shortcutOf(row));
            // Successive choices share one exclusive group, and a command or another checkable row
            // ends it: Choice, Choice, Command, Choice makes a group of two and a group of one. A
            // separator does not end a group, nor does the Operations row, which is handled above.
            if (row.kind != MenuItemKind::Choice) {
                choices = nullptr;
            } else {
                if (!choices)
                    choices = new QActionGroup(menu);
                choices->addAction(item);
            }
        }
    }
    // The disabled items' tooltips say why they are disabled.
    Menu("N1")->setToolTipsVisible(true);
    // From the explanations window too, where the question is asked.
    Item("N23")->setShortcutContext(Qt::ApplicationShortcut);
    // The bar is the note's parent and so deletes it.
    Note = new MenuBarNote(MainMenu1);
}

void MainMenu::addOperations(QMenu *N21)
{
    // Checked as the lesson says: no item while nothing is chosen.
    auto *operations = new QActionGroup(N21);
    operations->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const std::span<const Operation> all = Operations();
    // The index i gives the item its name, its shortcut and its place in OperationItems, so
    // reordering Operations() moves all three together.
    for (std::size_t i = 0; i < all.size(); ++i) {
        const OperationRow &row = Row(all[i]);
        // A separator goes where the group changes: groups 1, 1, 2 get a single one, before the
        // third item.
        if (i > 0 && Row(all[i - 1]).menuGroup != row.menuGroup)
            N21->addSeparator();
        QAction *item = N21->addAction(QCoreApplication::translate("TForm1", row.caption));
        item->setObjectName(QStringLiteral("NOperation%1").arg(i));
        item->setCheckable(true);
        item->setShortcut(
            QKeySequence(QString::fromStdString(ShortcutAt(i)), QKeySequence::PortableText));
        // From the explanations window too; a modal window still keeps them.
        item->setShortcutContext(Qt::ApplicationShortcut);
        operations->addAction(item);
        OperationItems.push_back(item);
    }
}

// value() gives null for an unknown name, which is turned into an exception here, so callers may
// use the result unchecked.
QMenu *MainMenu::Menu(const char *name) const
{
    if (QMenu *menu = menus.value(QLatin1String(name)))
        return menu;
    throw std::logic_error(std::string("no menu ") + name);
}

QAction *MainMenu::Item(const char *name) const
{
    if (QAction *item = items.value(QLatin1String(name)))
        return item;
    throw std::logic_error(std::string("no menu item ") + name);
}

// Run it after the lesson changes, as the items do not follow by themselves. setChecked emits
// toggled but not triggered, so handlers connected to triggered do not run from here.
void MainMenu::Mirror(const Lesson &lesson)
{
    const LessonControls &c = lesson.Controls();
    const std::span<const Operation> operations = Operations();
    // Item i belongs to operations[i] because addOperations pushed the items in that order.
    for (std::size_t i = 0; i < OperationItems.size(); ++i) {
        OperationItems[i]->setEnabled(c.actionChoiceEnabled);
        OperationItems[i]->setChecked(c.chosen == operations[i]);
    }
    // Both items are set from one value, so exactly one of the pair ends up checked.
    const bool bySuccessor = lesson.DeleteReplacement() == Replacement::Successor;
    Item("NDeleteBySuccessor")->setChecked(bySuccessor);
    Item("NDeleteByPredecessor")->setChecked(!bySuccessor);
    Item("N18")->setEnabled(c.undoEnabled);
    Item("N19")->setEnabled(c.redoEnabled);
    Item("N16")->setEnabled(c.handoutEnabled);
    Item("N23")->setChecked(lesson.Practice().on);
}
