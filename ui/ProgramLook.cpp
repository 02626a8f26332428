#include "ProgramLook.h"

#include "GroupBoxStyle.h"
#include "Language.h"
#include "MenuBarStyle.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <string>
#include <vector>

void SetUpProgram()
{
    // The few things kept between runs (which windows are open, where) go to the user's
    // configuration folder, in kronolis/kronolis.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("kronolis"));
    QCoreApplication::setApplicationName(QStringLiteral("kronolis"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KRONOLIS_VERSION));
    std::vector<std::string> wanted;
    for (const QString &tag : QLocale::system().uiLanguages())
        wanted.push_back(tag.toStdString());
    UseLanguage(LanguageFor(wanted));
}

void SetUpApplication()
{
    SetUpProgram();
    QApplication::setFont(ProgramFont());
    // Group captions stand on the frame's top line, as the controls' positions expect; the
    // menu bar, which always has room for both menus, needs no icon for an overflow button.
    QApplication::setStyle(new MenuBarStyle(new GroupBoxStyle));
}

QFont ProgramFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QImage ProgramIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);

    // Root on top, two children below it, the left child with a child of its own.
    const QPointF root(16, 6), left(7, 17), right(25, 17), leaf(12, 27);
    painter.setPen(QPen(Qt::black, size > 16 ? 1.5 : 2.0));
    painter.drawLine(root, left);
    painter.drawLine(root, right);
    painter.drawLine(left, leaf);
    auto circle = [&](QPointF centre, QColor fill) {
        painter.setBrush(fill);
        painter.drawEllipse(centre, 4.5, 4.5);
    };
    circle(root, QColor(255, 0, 0));
    circle(left, QColor(192, 192, 192));
    circle(right, QColor(192, 192, 192));
    circle(leaf, QColor(25, 177, 0));
    return image;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32})
        icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    return icon;
}

void UseButtonFaceBackground(QWidget *window)
{
    QPalette face = window->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    window->setPalette(face);
    window->setAutoFillBackground(true);
}

void SetUpDialogWindow(QDialog *dialog, const QString &caption, QSize clientSize, QPoint position)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setWindowTitle(caption);
    dialog->setFixedSize(clientSize);
    dialog->move(position);
    dialog->setFont(ProgramFont());
    dialog->setWindowIcon(ProgramIcon());
    UseButtonFaceBackground(dialog);
}
