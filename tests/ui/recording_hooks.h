#pragma once

#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"

#include <QStringList>
#include <QTemporaryDir>
#include <vector>

// Hooks for the window bases alone: they answer as a test says and record what was asked.
class RecordingHooks : public ormo::ui::WindowHooks {
public:
    explicit RecordingHooks(ormo::db::Connection& database) : database_(database) {}

    struct Warning {
        QString text;
        int helpCode;
    };
    std::vector<Warning> warnings;
    QStringList errors;
    std::vector<int> leaveQuestions; // help codes asked with
    bool leaveAnswer = false;
    int deleteQuestions = 0;
    bool deleteAnswer = true;
    QStringList rightsAsked; // "field:position"
    bool rightAnswer = true;
    QStringList rightsRead; // "field:position", read without a word to the user
    QString heldRights;     // position n is held where its n-th character is "1"
    QStringList fieldsEntered;
    QStringList fieldsLeft;
    int listsOpened = 0;

    ormo::db::Connection& database() override { return database_; }
    void warn(const QString& text, int helpCode) override { warnings.push_back({text, helpCode}); }
    void showError(const QString& text) override { errors << text; }
    bool leaveUnsaved(int helpCode) override {
        leaveQuestions.push_back(helpCode);
        return leaveAnswer;
    }
    bool confirmDelete() override {
        ++deleteQuestions;
        return deleteAnswer;
    }
    bool rightGranted(const QString& field, int position) override {
        rightsAsked << field + u':' + QString::number(position);
        return rightAnswer;
    }
    bool holdsRight(const QString& field, int position) override {
        rightsRead << field + u':' + QString::number(position);
        return position <= heldRights.size() && heldRights.at(position - 1) == u'1';
    }
    const ormo::ui::GridLook* gridLook() override { return &look_; }
    // Letters append in capitals, Backspace removes, anything else has no character.
    void searchKey(const QKeyEvent& key, QString& text, bool& hasCharacter) override;
    QString placementFile() override { return dir_.filePath(QStringLiteral("placement.ini")); }
    void fieldEntered(QWidget* field) override;
    void fieldLeft(QWidget* field) override;
    void listOpened(ormo::ui::ListWindow&) override { ++listsOpened; }

private:
    ormo::db::Connection& database_;
    ormo::ui::GridLook look_;
    QTemporaryDir dir_;
};
