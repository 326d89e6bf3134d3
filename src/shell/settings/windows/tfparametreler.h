#pragma once

#include "platform/ui/entry_dialog.h"
#include "shell/settings/parametreler.h"
#include "shell/settings/windows/parametre_sayfalari.h"

#include <QHash>

class QComboBox;
class QLineEdit;

// "Parametreler": the settings of the open company on the pages this product shows. Opening
// creates missing settings rows; "Kaydet" writes every field in one save, then the receipt
// printer when one was chosen, sets the process-wide values and closes (1); "Çık" closes (-1)
// and writes nothing. Fields of hidden controls are written back as they were read.
class TFparametreler : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFparametreler(QWidget* parent = nullptr);

    QTabWidget* Sayfalar;
    QComboBox* EYazici = nullptr; // "Yazıcı": the installed printers, filled when its page shows
    QPushButton* BKaydet;
    QPushButton* Bcikis;

    // The control of a field by its column name (Params or Params2).
    QWidget* Alan(const QString& ad) const { return alanlar_.value(ad); }
    const TParametreler& Degerler() const { return degerler_; }

protected:
    void prepareFields() override;
    bool write() override;

private:
    QWidget* alanYap(QWidget* sayfa, const ParametreAlani& a);
    QWidget* seciciYap(QWidget* sayfa, const ParametreAlani& a, QLineEdit* e);
    void alaniDoldur(const ParametreAlani& a, const QVariant& v);
    QVariant alanDegeri(const ParametreAlani& a, const QVariant& eski) const;
    void kodGoster(const ParametreAlani& a);
    void yazicilariDoldur();

    QHash<QString, QWidget*> alanlar_;
    QHash<QString, int> anahtarlar_; // Poscari and Degacikstok: the key the window holds
    TParametreler degerler_;
};
