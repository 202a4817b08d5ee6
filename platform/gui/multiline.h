#pragma once
#include "platform/gui/controls.h"

#include <QPlainTextEdit>

namespace platform {

// A multi-line plain-text box (MultiLine with a vertical scroll bar). Text is plain, never
// markup, so "<b>" and "<" stay as typed. keyPress sees every character that would enter
// the box as its character code and may drop it (0) or replace it; line breaks are not
// offered to it. Pasted and dropped text follows the entry rule of the box classes (taken
// whole or not at all). text() gives the line breaks as LF alone. Change runs when code
// sets the text too, and only on a real change.
class VbMultiLineBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit VbMultiLineBox(QWidget* parent = nullptr);
    QString text() const { return toPlainText(); }
    void setText(const QString& t);
    void setLocked(bool on) { setReadOnly(on); }
    bool locked() const { return isReadOnly(); }
    void setBackColor(const QColor& c);
    KeyFilter keyPress;
signals:
    void Change();
protected:
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
private:
    QString m_last;
};

} // namespace platform
