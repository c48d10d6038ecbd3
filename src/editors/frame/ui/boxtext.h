#pragma once
// Showing a controller's text in an editor's box.

class QLineEdit;
class QString;

namespace hrx {

// The box shows `text`, its signals blocked; the cursor stays where it was when the text did
// not change, else at most at its end.
void ShowBoxText(QLineEdit* box, const QString& text);

} // namespace hrx
