#pragma once
// The text boxes of a record dialog over an editor that keeps one text per box: editText(box,
// text) takes what the user typed, text(box) gives what the editor keeps of it (cut to the
// box's length or filtered), with the boxes numbered as the editor's own Box values.

#include "editors/frame/ui/boxtext.h"

#include <QLineEdit>
#include <QObject>
#include <QString>

#include <array>
#include <cstddef>

namespace hrx {

// Each box's typing goes to the editor and the box then shows what the editor kept; every
// box's events go to `filter`, the dialog, which also ends the connections.
template <class Editor, std::size_t N>
void ForwardBoxTexts(QObject* filter, const std::array<QLineEdit*, N>& boxes, Editor& editor) {
    for (std::size_t i = 0; i < N; ++i) {
        QLineEdit* box = boxes[i];
        const auto which = typename Editor::Box(i);
        box->installEventFilter(filter);
        QObject::connect(box, &QLineEdit::textEdited, filter,
                         [box, which, &editor](const QString& text) {
                             editor.editText(which, text);
                             ShowBoxText(box, editor.text(which));
                         });
    }
}

// Every box shows the editor's text.
template <class Editor, std::size_t N>
void ShowBoxTexts(const std::array<QLineEdit*, N>& boxes, const Editor& editor) {
    for (std::size_t i = 0; i < N; ++i)
        ShowBoxText(boxes[i], editor.text(typename Editor::Box(i)));
}

} // namespace hrx
