#pragma once

#include "appraisal_gui.h"

#include <QDate>
#include <QTemporaryDir>

// Appraisal files for the analysis and the map: the work table Degeranaliz, the output folder
// in a temporary cache folder and the file opener recording instead of starting a viewer.
class AppraisalAnalysisTest : public AppraisalWindows {
protected:
    void SetUp() override;
    void TearDown() override;

    struct Dosya {
        const char* Raporno;
        QDate Tarih;
        int Rapformat = 1;
        int Durum = 1;
        int Eksper = 0;     // staff
        int Ekspercari = 0; // external
        int Crsirano = 0;
        double Tasdeger = 0;
        double Hizbedel = 0;
        QString Enlem = {}, Boylam = {};
    };
    int file(const Dosya& d);

    QTemporaryDir cache_;
    QByteArray oldCache_;
    QStringList opened_; // what the opener was given
};
