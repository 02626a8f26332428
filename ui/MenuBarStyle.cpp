/*
 * Gives the menu bar's overflow button an empty icon and leaves other icons to the base style.
 */
#include "MenuBarStyle.h"

#include <QIcon>

QIcon MenuBarStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return {};
    return QProxyStyle::standardIcon(icon, option, widget);
}
