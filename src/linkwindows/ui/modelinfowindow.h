#pragma once
// The model information window: model, band and data version of the current codeplug.

#include <QDialog>

#include <array>

class QPlainTextEdit;

namespace hrx {

struct ModelInfoView;

class ModelInfoWindow : public QDialog {
    Q_OBJECT
public:
    explicit ModelInfoWindow(const ModelInfoView& view, QWidget* parent = nullptr);

    // The text box i shows (0 model, 1 band, 2 version).
    QString boxText(int i) const;

private:
    std::array<QPlainTextEdit*, 3> boxes_{};
};

// Opens the window window-modally over `parent`.
void OpenModelInfoWindow(const ModelInfoView& view, QWidget* parent);

} // namespace hrx
