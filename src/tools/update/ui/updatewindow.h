#pragma once
// The update window (FrmUpdate) and its delete dialog (FrmDeleteFileBlock), thin views over
// UpdateForm and DeleteBlockForm. The radio read and write run the update exchange under the
// link's progress window.

#include "tools/update/updateform.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTreeWidget;

namespace hrx {

class UpdateWindow : public QDialog {
    Q_OBJECT
public:
    // `saveCodeplug`: the main window's File Save, for the read's question about the codeplug.
    explicit UpdateWindow(std::function<bool()> saveCodeplug, QWidget* parent = nullptr);
    ~UpdateWindow() override;

    UpdateForm& form() { return form_; }
    // Redraws everything from the project.
    void ShowBydata();

protected:
    void reject() override;
    // The controls' quick-help tips on focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBlockInfo();
    void openProject();
    void saveProject();
    void addBlock();
    void deleteBlocks();
    void makeBin();
    void read();
    void write();
    void run(const UpdateJob& job, const QString& question, const QString& caption);

    UpdateForm form_;
    std::function<bool()> saveCodeplug_;
    QComboBox* ports_;
    QComboBox* speeds_;
    QLabel* fileName_;
    QLineEdit* model_;
    QLineEdit* version_;
    QCheckBox* encrypt_;
    QTreeWidget* tree_;
    QGroupBox* frame_;
    QLineEdit* start_;
    QLineEdit* length_;
    QRadioButton* kinds_[2];
    QCheckBox* plain_;
    QPlainTextEdit* bytes_;
    QPointer<UpdateExchange> exchange_;
};

class DeleteBlockDialog : public QDialog {
    Q_OBJECT
public:
    explicit DeleteBlockDialog(QWidget* parent = nullptr);

private:
    void showTree();

    DeleteBlockForm form_;
    QTreeWidget* tree_;
};

} // namespace hrx
