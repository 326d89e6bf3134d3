#pragma once

#include "platform/ui/definition_list.h"
#include "platform/ui/entry_dialog.h"
#include "reporting/barkod_etiketleri.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QSpinBox;

namespace ormo::db {
class Connection;
}

// The choice of a label definition and a printer before labels are printed ("Yazdır" closes
// with 1, enabled only when definitions exist). The opener reads the choice back and prints;
// the dialog shows the progress of a queue run.
class TFBarkodyazetisec : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFBarkodyazetisec(QWidget* parent = nullptr);

    bool AdetGoster = false; // shows " Basılacak Adet "

    QComboBox* EEtiket;
    QComboBox* EYaziciadi;
    QGroupBox* Gradet;
    QSpinBox* EAdet;
    QProgressBar* ProgBekle;
    QPushButton* BYazdir;
    QPushButton* BCik;

    // The chosen definition (read again by key); false when none is chosen.
    bool SeciliTanim(BarkodEtiketKaydi& Tanim) const;
    QString SeciliYazici() const;
    // Prints the whole label queue of the connection's work database with the choice, showing
    // the progress; a failure of the print service is shown with its text. False when the run
    // stopped early.
    bool KuyruguBas(ormo::db::Connection& Baglanti);

protected:
    void prepareFields() override;

private:
    void tanimSecildi();
};

// The label definitions (Baryazicibas of the general database): new and changed ones through
// TFBarkodyazetiekle, deleted ones lose their row only; "Deneme Etiketi Yazdır" prints the
// first item card with a barcode.
class TFBarkodyazetiket : public ormo::ui::DefinitionList {
    Q_OBJECT
public:
    explicit TFBarkodyazetiket(QWidget* parent = nullptr);

    ormo::ui::GridView* Dbetikets;
    QPushButton* BDeneme;

protected:
    ormo::ui::SavedEntry openEntry(bool isNew) override;
    bool deleteCurrent() override;

private:
    void denemeEtiketi();
};

// One label definition with its template: KayitModu 1 new, 2 change of EtiketSirano. "Kaydet"
// writes the template and the row and closes with 1.
class TFBarkodyazetiekle : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFBarkodyazetiekle(QWidget* parent = nullptr);

    int KayitModu = 1;
    int EtiketSirano = 0;

    QComboBox* EYaziciadi;
    QLineEdit* EKod;
    QLineEdit* EAciklama;
    QPlainTextEdit* EEtikettanim;
    QListWidget* EAlanlar;
    QPushButton* BAlaniAta;
    QCheckBox* EAdetTamamla;
    QSpinBox* EHane;
    QPushButton* BOku;
    QPushButton* BKaydet;
    QPushButton* BCik;

    // The placeholders the editor offers, in its order.
    static const QStringList& Alanlar();

protected:
    void prepareFields() override;
    bool write() override;

private:
    void alaniAta();
    void tanimOku();
};

// Address labels of the current accounts (by key, in that order) through one choice of label
// and printer; the first missing template or print failure ends the run.
void CariEtiketleriniBas(QWidget* parent, const QList<int>& Kartlar);
// Labels of one item card: the choice with its copies (1 at first), then the card queued alone
// with those copies and the queue printed.
void StokEtiketiBas(QWidget* parent, int Stsirano);
