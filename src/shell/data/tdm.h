#pragma once

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/work_claim.h"

// The data module: owner of the program's connections and of the queries many windows share.
// Created once before the main window; its creation opens the general database.
class TDm {
public:
    TDm();
    ~TDm();
    TDm(const TDm&) = delete;
    TDm& operator=(const TDm&) = delete;

    // This running copy's hold on its own work database (its seat); let go after the
    // connections below, which are closed first.
    ormo::db::WorkClaim Koltuk;

    // Connections: company, general, temporary work database, point-of-sale till.
    ormo::db::Connection DBK_Ormodb{QStringLiteral("DBK_Ormodb")};
    ormo::db::Connection DBK_Zodozezel{QStringLiteral("DBK_Zodozezel")};
    ormo::db::Connection DBK_Temp{QStringLiteral("DBK_Temp")};
    ormo::db::Connection DBK_Poskasa{QStringLiteral("DBK_Poskasa")};

    // Scratch queries: the caller fills, runs and closes them.
    ormo::db::Query QK_Temp{DBK_Ormodb};
    ormo::db::Query QK_Temp2{DBK_Ormodb};
    ormo::db::Query QK_Temp3{DBK_Ormodb};
    ormo::db::Query K_Temptemp{DBK_Temp};
    ormo::db::Query K_Temptemp2{DBK_Temp};
    ormo::db::Query K_Temptemp3{DBK_Temp};
    ormo::db::Query K_Temptemp4{DBK_Temp};
    ormo::db::Query K_TGTemp{DBK_Zodozezel};
    ormo::db::Query Q_PosTemp{DBK_Poskasa};

    // Lookup queries behind the selection boxes; opened by the windows that show them.
    ormo::db::Query QK_Kdvorans{DBK_Ormodb, QStringLiteral("Select * From Kdvorans")};
    ormo::db::Query K_Shartip{DBK_Ormodb, QStringLiteral("Select Shartip.* From Shartip")};
    ormo::db::Query K_Dovizler{DBK_Ormodb, QStringLiteral("Select Dovizler.* From Dovizler")};
    ormo::db::Query K_Chartip{DBK_Ormodb, QStringLiteral("Select Chartip.* From Chartip")};
    ormo::db::Query K_istakip{DBK_Ormodb,
                              QStringLiteral("Select Istakip.* From Istakip Order By Aciklama")};
    ormo::db::Query K_Personel{DBK_Ormodb, QStringLiteral("Select Personel.* From Personel")};
    ormo::db::Query K_Perhtip{DBK_Ormodb, QStringLiteral("Select * From Phartip")};
    ormo::db::Query K_Depolar{DBK_Ormodb,
                              QStringLiteral("Select Depolar.* From Depolar Order By Depoadi")};
    ormo::db::Query K_Cekhartip{DBK_Ormodb, QStringLiteral("Select Cektip.* From Cektip")};
    ormo::db::Query T_Rapors{
        DBK_Zodozezel, QStringLiteral("Select Rapors.* From Rapors Where Raportip = :Raptip")};
    ormo::db::Query K_Users{DBK_Zodozezel,
                            QStringLiteral("Select * From User Where Userkod = :UserKod")};

    // The change-log insert; filled only by DuzharYaz.
    ormo::db::Query QK_Duzhekle{DBK_Ormodb};

    // Path of the general database that was opened, empty when none was found.
    const QString& GenelVeritabaniYolu() const { return generalPath_; }

private:
    void DataModuleCreate();

    QString generalPath_;
};

// The one data module of the run.
extern TDm* Dm;
