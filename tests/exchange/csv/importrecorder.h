#pragma once
// Stand-ins for what an import run talks to: a field store that records what it is given,
// scripted answers to the questions, and a progress display that counts.

#include "csvfixture.h"

#include "exchange/csv/listimport.h"

#include <deque>
#include <vector>

namespace hrx::test {

struct StoredField {
    ListKind kind;
    int row;
    int column;
    QString text;
    bool operator==(const StoredField&) const = default;
};

inline void PrintTo(const StoredField& f, std::ostream* os) {
    *os << "{kind " << int(f.kind) << ", row " << f.row << ", column " << f.column << ", \""
        << f.text.toStdString() << "\"}";
}

// Records every field; refuses a field whose text is `refuse`. Zone names go into the
// buffers as the real store puts them, so that the conflict check sees them.
struct RecordingStore {
    std::vector<StoredField> fields;
    QString refuse = QStringLiteral("<bad>");

    ImportFieldStore store() {
        return [this](ImportBuffers& b, ListTexts&, ListKind kind, int row, int column,
                      const QString& text) -> QString {
            if (text == refuse) return QStringLiteral("\"%1\" is no number").arg(text);
            fields.push_back({kind, row, column, text});
            if (kind == ListKind::Zones && column == 1) {
                b.lists.zones[size_t(row - 1)].Valid = 1;
                b.lists.zones[size_t(row - 1)].ZoneName.set(text);
            }
            return {};
        };
    }
    // The rows that got a field of `column`.
    std::vector<int> rows(int column) const {
        std::vector<int> r;
        for (const StoredField& f : fields)
            if (f.column == column) r.push_back(f.row);
        return r;
    }
};

struct ScriptedQuestions : ImportQuestions {
    std::deque<bool> answers; // Yes = true; an unscripted question fails the test
    QStringList asked;
    QStringList told;
    std::function<void()> onQuestion;
    bool askYesNo(const QString& text) override {
        asked << text;
        if (onQuestion) onQuestion();
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question " << text.toStdString();
            return false;
        }
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void tell(const QString& text) override { told << text; }
};

struct CountingProgress : ImportProgress {
    std::vector<int> stages;
    int steps = 0;
    int stagesEnded = 0;
    bool started = false;
    bool ended = false;
    void reset() override { stages.clear(); }
    void addStage(int n) override { stages.push_back(n); }
    void start(const QString&) override { started = true; }
    void step() override { ++steps; }
    void nextStage() override { ++stagesEnded; }
    void end() override { ended = true; }
};

} // namespace hrx::test
