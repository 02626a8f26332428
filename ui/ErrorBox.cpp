#include "ErrorBox.h"

#include "Texts.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// The text with a break allowed between any two characters of a word too long for a line (a
// file's path): the box wraps it instead of cutting it off at its edge.
QString wrappable(const QString &text)
{
    constexpr int LongWord = 40;
    const QChar breakHere(0x200B); // zero width space
    QString result;
    qsizetype wordStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text[i].isSpace())
            continue;
        const QStringView word = QStringView(text).mid(wordStart, i - wordStart);
        for (qsizetype k = 0; k < word.size(); ++k) {
            result += word[k];
            const bool last = k + 1 == word.size();
            const bool splitsCharacter =
                !last &&
                (word[k].isHighSurrogate() || word[k + 1].category() == QChar::Mark_NonSpacing);
            if (word.size() > LongWord && !last && !splitsCharacter)
                result += breakHere;
        }
        if (i < text.size())
            result += text[i];
        wordStart = i + 1;
    }
    return result;
}

void showMessageBox(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, title, wrappable(text), QMessageBox::Ok,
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
