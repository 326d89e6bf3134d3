#pragma once

#include "platform/db/background_work.h"
#include "platform/ui/entry_dialog.h"

#include <QString>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace ormo::db {
class Connection;
} // namespace ormo::db

// "Otomatik Kod Atama...": writes one ledger account code into one ledger-code column of the
// stock cards, of one stock group or of all, only where the column is empty or everywhere.
class TFMuhotohesata : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFMuhotohesata(QWidget* parent = nullptr);

    QLineEdit* EHesapkodu;
    QToolButton* SbHesapkodu;
    QLabel* LHesapadi;
    QComboBox* EKisim;
    QComboBox* ESecim; // 0 "Sadece Boş Olanlara Atama Yap", 1 "Tüm Kayıtlara Atama Yap"
    QComboBox* EStokgrup;
    QToolButton* SbStokgrupTemizle;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;

private:
    struct Grup {
        int Sirano = 0;
        QString Aciklama;
        int Sayi = 0; // its cards
    };
    struct Gruplar {
        int Tumu = 0; // every card
        std::vector<Grup> Liste;
    };
    static Gruplar gruplariSay(ormo::db::Connection& c);
    void gruplariGoster(const Gruplar& g);

    ormo::db::BackgroundWork sayan_; // the groups' cards
};
