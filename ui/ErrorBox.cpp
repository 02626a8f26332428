#include "ErrorBox.h"

#include "Texts.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace {

void showMessageBox(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

ErrorBoxFunction &currentFunction()
{
    static ErrorBoxFunction function = showMessageBox;
    return function;
}

} // namespace

QString ErrorBoxTitle()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}

QString ErrorBoxText(const QString &message)
{
    return QString::fromStdString(::ErrorBoxText(message.toStdString()));
}

void ShowErrorBox(const QString &message)
{
    currentFunction()(ErrorBoxTitle(), ErrorBoxText(message));
}

ErrorBoxFunction SetErrorBoxFunction(ErrorBoxFunction function)
{
    return std::exchange(currentFunction(), std::move(function));
}
