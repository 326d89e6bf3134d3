#include "shell/data/tdm.h"

#include "shell/core/app_settings.h"
#include "shell/core/process_values.h"
#include "shell/core/program_folder.h"
#include "shell/data/duzhar.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/schema/surum_kapisi.h"

#include <QFileInfo>

TDm* Dm = nullptr;

TDm::TDm() {
    // The services over the program's connections work for the process's session.
    for (ormo::db::Connection* c : {&DBK_Ormodb, &DBK_Zodozezel, &DBK_Temp, &DBK_Poskasa})
        c->setSession(&SurecOturumu);
    QK_Duzhekle.setSql(DuzharEkleSql());
    // The windows keep the lookups open while the user works; read whole, they hold no lock.
    for (ormo::db::Query* q :
         {&QK_Kdvorans, &K_Shartip, &K_Dovizler, &K_Chartip, &K_istakip, &K_Personel, &K_Perhtip,
          &K_Depolar, &K_Cekhartip, &T_Rapors, &K_Users})
        q->setReadWhole(true);
    DataModuleCreate();
}

TDm::~TDm() {
    if (Dm == this)
        Dm = nullptr;
}

void TDm::DataModuleCreate() {
    const QString common = ProgramKlasoru() + QStringLiteral("Common/");
    QString path = common + QStringLiteral("Zodozez.mdb");
    if (!QFileInfo::exists(path)) {
        path = common + QStringLiteral("Zodozez.tdb");
        if (!QFileInfo::exists(path)) {
            UyariMesaj(QStringLiteral("Zodozez Dosyası Bulunamadı !.."), 10001);
            UygulamaSonlandir();
            return;
        }
    }
    ormo::db::ConnectionTarget target;
    target.path = path;
    target.busyTimeoutMs = BeklemeSuresi();
    DBK_Zodozezel.setTarget(target);
    if (!DBK_Zodozezel.connect()) {
        DBK_Zodozezel.disconnect();
        UyariMesaj(QStringLiteral("Programınıza Aynı Anda Birden Fazla Kişinin Girmesi "
                                  "Veritabanında Bozukluğa Neden Olabilir !.."),
                   10001);
        UygulamaSonlandir();
        return;
    }
    generalPath_ = path;
    // Before the login reads users and companies from it.
    if (!GenelVeritabaniniYukselt(DBK_Zodozezel))
        UygulamaSonlandir();
}
