#pragma once

// The document's shortcuts (Undo, Redo, Save, Open, Save As, Select all, Find) work wherever
// the focus is in the window, its floating panels included, except inside a text field that
// is being edited: from its first keystroke that changes the text until Enter, Esc or the
// focus leaving it, the field keeps them for its text, as text fields do. Qt's text fields
// would otherwise take Ctrl+Z and the others whenever they have the focus.

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QWidget;

namespace zalvon::app {

class DocumentShortcuts : public QObject {
    Q_OBJECT
public:
    // Watches every event of the application while it lives.
    DocumentShortcuts(QWidget& window, QList<QAction*> actions);

    // The text field that is being edited, if any.
    QWidget* editedField() const { return edited_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isDocumentKey(const QKeyEvent& event) const;
    bool inWindow(const QWidget* widget) const;

    QWidget& window_;
    QList<QAction*> actions_;
    QPointer<QWidget> edited_;
};

}  // namespace zalvon::app
