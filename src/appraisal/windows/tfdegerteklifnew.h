#pragma once

#include "appraisal/windows/deger_diyalog.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

struct DegerTalep;

namespace ormo::ui {
class DateEdit;
class GridView;
template <class R> class RecordBinding;
} // namespace ormo::ui

// "Talep Girişi ...": a new appraisal request (Islem 1) or the request data of file Sirano
// (Islem 2). It saves the file itself and closes with 1; leaving writes nothing (-1).
class TFDegerteklifnew : public DegerDiyalog {
    Q_OBJECT
public:
    explicit TFDegerteklifnew(QWidget* parent = nullptr);
    ~TFDegerteklifnew() override;

    int Islem = 1;
    int Sirano = 0;
    // The hidden codes: customer, status, report format; 0 none.
    int CariSira = 0;
    int DurumKodu = 0;
    int RapformatKodu = 0;

    QLineEdit* ECarikod;
    QLineEdit* EUnvan;
    QLineEdit* ESube;
    QLineEdit* EMusteri;
    QTabWidget* Sayfalar;
    ormo::ui::DateEdit* ETarih;
    QLineEdit* ETalebiveren;
    QComboBox* ETalebialan;
    QToolButton* SbTalebialanTemizle;
    QLineEdit* ERaporno;
    QToolButton* BRaporno;
    ormo::ui::DateEdit* EGiristarih;
    ormo::ui::DateEdit* EGontarih;
    ormo::ui::DateEdit* ETaahtarih;
    QLineEdit* EIl;
    QLineEdit* EIlce;
    QLineEdit* EPafta;
    QLineEdit* EAda;
    QLineEdit* EParsel;
    QLineEdit* EMahalle;
    QLineEdit* ETapunit;
    QGroupBox* GrOnceki;
    ormo::ui::GridView* DbOnceki;
    QPlainTextEdit* ENotlar;
    QPushButton* BMetinsec;
    QLineEdit* EDurum;
    QLineEdit* ERapformati;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    void RaporNoUret();

protected:
    void prepareFields() override;
    bool write() override;

private:
    void DegerTalepGetir();
    bool AyniParselSorusu();
    void cariSec();
    void standartMetin();

    std::unique_ptr<ormo::ui::RecordBinding<DegerTalep>> talep_; // the fields that edit columns
};
