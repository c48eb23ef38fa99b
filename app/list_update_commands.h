#pragma once

// Two items of the "Файл" menu: "Импорт транспондеров…", which reads a published list
// (satellites.xml or a satellite's .ini), previews what it would change and applies it as one
// step, and "Проверить список", which lists what the receiver would fail to tune or show in a
// window beside the main one; a double click on a finding goes to its row.

#include <QDialog>
#include <vector>

#include "app/window_context.h"
#include "editor/list_check.h"

class QListWidget;

namespace zalvon::app {

void ImportTransponders(const WindowContext& context, QWidget* window);

class FindingsWindow : public QDialog {
public:
    FindingsWindow(const WindowContext& context, QWidget* parent);
    // Checks the list again and shows what it found.
    void refresh();

private:
    WindowContext context_;
    QListWidget* list_;
    std::vector<editor::Finding> findings_;
};

// The window of "Проверить список", made on first use, checked afresh and brought forward.
void CheckList(const WindowContext& context, QWidget* window);

}  // namespace zalvon::app
