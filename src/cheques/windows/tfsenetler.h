#pragma once

#include "cheques/windows/belge_portfoyu.h"

class TFSenetnew;

namespace ormo::db {
class Connection;
}
namespace ormo::report {
class Report;
}

// "Senetler": every promissory note, received and given. Notes are entered, copied, edited,
// inspected and deleted through the note dialog and the note service; a note of a bordereau,
// moved from the portfolio or posted is not changed here. Four quick filters, eight indexed
// sorts each searching its column, the status change, the posting and the print of one note.
class TFSenetler : public BelgePortfoyu {
    Q_OBJECT
public:
    explicit TFSenetler(QWidget* parent = nullptr);

    QComboBox* Sentip; // the kind of a new note
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* Bincele;
    QPushButton* BKopyala;
    QPushButton* BDurum;
    QPushButton* BYaz;
    QPushButton* BCikis;

protected:
    QString secim() const override;
    QString filtreEtiketi() const override;
    void prepare() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void basimiHazirla(ormo::report::Report& Rapor, int Anahtar) override;

private:
    void BYeniClick();
    void BKopyalaClick();
    void BDuzeltClick();
    void BinceleClick();
    void BSilClick();
    void BDurumClick();
    // The current note read into the dialog with its kind; false after the refusal of a
    // missing kind or note.
    bool yukle(TFSenetnew& F);
    // The save, the list on the note and, for a new one, what the settings ask for after it.
    void kaydet(TFSenetnew& F, int Mod);
};

// The print of one note on a loaded layout: the company and user, "Tutyazi" (the amount in
// words) and the note's row as the list reads it.
void SenetBasimiHazirla(ormo::db::Connection& Baglanti, ormo::report::Report& Rapor, int Ssirano);
