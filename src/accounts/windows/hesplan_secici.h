#pragma once

#include "platform/ui/list_window.h"

struct SecilenHesap;

// A plain picker over the chart of accounts (code and name), standing in until the ledger area
// brings its own: opens on the code typed so far; "Seç - Enter" chooses the current account.
class THesplanSecici : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit THesplanSecici(QWidget* parent = nullptr);

    QPushButton* BSec;
    QPushButton* BCikis;

protected:
    void showEvent(QShowEvent* event) override;
};

// The picker as the ledger account picker of the program: true with the chosen account.
bool HesplanSec(QWidget* parent, const QString& Arama, SecilenHesap& Hesap);
// Installs it for every window that picks a ledger account.
void HesplanSeciciKur();
