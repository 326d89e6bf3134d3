#pragma once

#include "platform/db/background_work.h"
#include "platform/ui/entry_dialog.h"
#include "staff/toplu_maas.h"

class QComboBox;
class QRadioButton;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class GridView;
class NumberEdit;
} // namespace ormo::ui

// "Personel Maaş Taahhukları": the month's salary of every working employee at once. Showing
// fills the work table from the cards, off the window's thread where a second connection reaches
// it, and lists its rows on demand once they are in; each typed cell is written back with its
// row's totals; "Kaydet - F9" writes every accrual and advance in one save and closes with 1.
// "Çıkış - ESC" writes nothing.
class TFPertopmaas : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFPertopmaas(QWidget* parent = nullptr);

    ormo::ui::DateEdit* EMaastar;
    ormo::ui::NumberEdit* Egunsaat;
    QToolButton* SbSaatUcr;
    ormo::ui::NumberEdit* Eaygun;
    QToolButton* SbGunucr;
    QComboBox* EKasakod;
    QRadioButton* RAylik;
    QRadioButton* ROnbesGunluk;
    ormo::ui::GridView* DbPerMaas;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    HesapSekli Sekil() const;
    void GunUcretiHesapla();
    void SaatUcretiHesapla();
    // The rows are still being written into the work table; the grid lists them once they are.
    bool Hazirlaniyor() const { return dolduran_.running(); }
    // A title's click: the rows listed again from the first, ordered by its column (ties by
    // card), once the index of that order is built off the window's thread where it is not yet.
    void Sirala(const QString& Alan);
    // A title was clicked whose order is not yet listed.
    bool SiraBekleniyor() const { return !istenen_.isEmpty(); }

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The rows listed again in the order chosen, on the row stood on (from the first: `Basa`).
    void satirlariAc(bool Basa = false);
    // The order asked for listed, its index built first off the window's thread where it lacks it.
    void siraAc();
    // Whether days a month (hours a day) are typed: false, with a warning, where there are none.
    bool gunGecerli();
    bool saatGecerli();
    bool sayiGirilmis(const ormo::ui::NumberEdit* Alan, const QString& Uyari);
    // The wages of every row written by `Yaz` once the rows are in, and the rows listed again.
    void ucretleriYaz(const std::function<void(ormo::db::Connection&)>& Yaz);
    // The typed cell and the totals of its row, computed from it, written to the work table.
    bool hucreYaz(int Satir, const QString& Alan, const QVariant& Deger);

    ormo::db::BackgroundWork dolduran_;
    ormo::db::BackgroundWork dizinci_; // builds an order's index
    QString sira_;                     // the column the rows are listed by; empty: by name
    QString istenen_;                  // the column of a title clicked, until its order is listed
};
