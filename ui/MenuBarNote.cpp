#include "MenuBarNote.h"

#include <QAccessible>
#include <QMenuBar>

#include <algorithm>

MenuBarNote::MenuBarNote(QMenuBar *menuBar) : QLabel(menuBar), bar(menuBar)
{
    setObjectName(QStringLiteral("Note"));
    setContentsMargins(8, 0, 8, 0);
    setAlignment(Qt::AlignVCenter | Qt::AlignRight);
    hiding.setSingleShot(true);
    hiding.setInterval(ShownFor);
    connect(&hiding, &QTimer::timeout, this, [this] {
        hide();
        clear();
    });
    bar->setCornerWidget(this, Qt::TopRightCorner);
    hide();
}

void MenuBarNote::Show(const QString &text)
{
    hide(); // shown again below, the bar lays it out at its new width
    // The room the menus' titles leave; the bar would hide a title rather than shorten a note.
    int menusEnd = 0;
    for (QAction *menu : bar->actions())
        if (menu->isVisible())
            menusEnd = std::max(menusEnd, bar->actionGeometry(menu).right());
    const QMargins margins = contentsMargins();
    const int room = std::max(0, bar->width() - menusEnd - 1 - margins.left() - margins.right());
    const QString shown = fontMetrics().elidedText(text, Qt::ElideMiddle, room);
    setText(shown);
    setToolTip(shown == text ? QString() : text);
    setAccessibleName(text);
    setFixedWidth(
        std::min(fontMetrics().horizontalAdvance(shown) + margins.left() + margins.right() + 1,
                 bar->width() - menusEnd - 1));
    // As tall as the menus' titles, so that its text stands on their line.
    if (!bar->actions().isEmpty())
        setFixedHeight(bar->actionGeometry(bar->actions().first()).height());
    show();
    QAccessibleEvent shownEvent(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&shownEvent);
    hiding.start();
}
