#pragma once

#include <QLineEdit>

// The key field. Typing is limited by the maximum length in force and the key field's rule
// (KeyFieldValidator). A paste, a drop or an input method's commit of several characters is
// taken whole, as if its characters had been typed in turn, when the text it gives keeps the
// rule (two characters, three when the first is "-"), and not at all otherwise: the field
// never cuts what the user inserts.
class KeyField : public QLineEdit
{
    Q_OBJECT

public:
    explicit KeyField(QWidget *parent = nullptr);

    // Inserts the text in place of the selection, or at the cursor, as the user would.
    void insertWhole(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
};
