#include "app/document_shortcuts.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace zalvon::app {

namespace {

// The text field `object` belongs to: a line edit, or the number box or editable selector
// around one; nullptr for anything else.
QWidget* textFieldOf(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (auto* outer = widget->parentWidget()) {
        if (qobject_cast<QAbstractSpinBox*>(outer)) return outer;
        if (auto* combo = qobject_cast<QComboBox*>(outer); combo && combo->isEditable())
            return outer;
    }
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
        qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget))
        return widget;
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable()) return widget;
    return nullptr;
}

bool changesText(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete) return true;
    const QString text = key.text();
    return !text.isEmpty() && text.front().isPrint() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool endsEditing(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Escape;
}

}  // namespace

DocumentShortcuts::DocumentShortcuts(QWidget& window, QList<QAction*> actions)
    : QObject(&window), window_(window), actions_(std::move(actions)) {
    qApp->installEventFilter(this);
}

bool DocumentShortcuts::inWindow(const QWidget* widget) const {
    // Floating panels are windows of their own, still children of the main window.
    for (; widget; widget = widget->parentWidget()) {
        if (widget == &window_) return true;
    }
    return false;
}

bool DocumentShortcuts::isDocumentKey(const QKeyEvent& event) const {
    const QKeySequence pressed(
        QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
    for (const QAction* action : actions_) {
        if (action->isEnabled() && action->shortcuts().contains(pressed)) return true;
    }
    return false;
}

bool DocumentShortcuts::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::FocusOut)
        return false;
    QWidget* field = textFieldOf(watched);
    if (!field || !inWindow(field)) return false;
    if (type == QEvent::FocusOut) {
        // The focus moving inside the field (from a number box to its text) is no leaving.
        if (edited_ == field && !field->isAncestorOf(QApplication::focusWidget()) &&
            QApplication::focusWidget() != field)
            edited_.clear();
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (type == QEvent::KeyPress) {
        if (endsEditing(key)) {
            edited_.clear();
        } else if (changesText(key)) {
            edited_ = field;
        }
        return false;
    }
    if (edited_ == field || !isDocumentKey(key)) return false;
    // Not taken by the field: the window's shortcut runs.
    event->ignore();
    return true;
}

}  // namespace zalvon::app
