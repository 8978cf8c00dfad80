#pragma once
// The buttons and pop-up panels of the income screen's pages, made one way for every tab.

class QString;
class QWidget;

namespace ui {
class CommandButton;
class Frame;
} // namespace ui

namespace individual::income_ui {

// A named button at a place in twips.
ui::CommandButton* Button(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                          int height);
// A named pop-up panel drawn over the page's fields, hidden until it is called up.
ui::Frame* Popup(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                 int height);

} // namespace individual::income_ui
