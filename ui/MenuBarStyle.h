#pragma once

#include <QProxyStyle>

// The style of a menu bar that always has room for all its menus: the extension button, which
// shows only when the menus overflow the bar, has no icon. The base style would read its icon
// from image files, loading every image format plugin as the first menu bar is made.
class MenuBarStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
