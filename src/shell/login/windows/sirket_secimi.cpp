#include "shell/login/windows/sirket_secimi.h"

#include "platform/db/db_error.h"
#include "shell/core/process_values.h"
#include "shell/core/program_folder.h"
#include "shell/data/tdm.h"
#include "shell/login/vade_hatirlatma.h"
#include "shell/login/veritabani_ac.h"
#include "shell/login/windows/tfsirketsec.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/settings/settings_load.h"
#include "shell/settings/status_bar.h"
#include "shell/settings/user_settings.h"

namespace {

// The loads after the databases are open. Each runs on its own, so that a failing settings
// load never leaves the previous user's rights in place; one warning says something failed.
void SirketDegerleriniYukle() {
    bool sorun = false;
    const auto calistir = [&sorun](const std::function<void()>& adim) {
        try {
            adim();
        } catch (const ormo::db::DbError&) {
            sorun = true;
        }
    };
    calistir([] { VadesiGelenCekSenetGoster(Dm->QK_Temp, Dm->K_Users); });
    DurumCubuguGuncelle();
    calistir([] { ParametreleriYukle(Dm->QK_Temp, ProgramAyarlari); });
    ProgramAyarlari.ProgramTipi = DegerlemeProgramTipi;
    ProgramAyarlari.SeriSeviyesi = UrunSeriSeviyesi;
    DovizliCalisma = false;
    calistir([] { KullaniciAyarlariniYukle(Dm->K_TGTemp, Dm->QK_Temp); });
    if (sorun)
        UyariMesaj(QStringLiteral("Dikkat !.. Veritabanına Bağlanılırken Bir Problem Oluştu. "
                                  "Programınız Sağlıklı Çalışmayabilir."),
                   10001);
}

} // namespace

int SirketSecimiYap() {
    // Without a general database the program is already ending: the dialog closes at once.
    if (!Dm || UygulamaSonlandirilacak())
        return -1;
    TFSirketSec f(SirketKodu, Kullanici);
    const int sonuc = f.exec();
    if (sonuc != 1)
        return sonuc;
    ProgramAyarlari.ProgramTipi = DegerlemeProgramTipi;
    ProgramAyarlari.SeriSeviyesi = UrunSeriSeviyesi;
    const TGirisBilgileri& giris = f.GirisBilgileri();
    VeritabanlariniAc(Dm->DBK_Ormodb, Dm->DBK_Temp, Dm->K_Temptemp, Dm->QK_Temp, giris.SirketHedefi,
                      GeciciKoltukAl(Dm->DBK_Ormodb, Dm->DBK_Temp, Dm->Koltuk, giris.GeciciHedef));
    // A step that asked for the end has said why; the program stops after this one.
    if (!UygulamaSonlandirilacak())
        SirketDegerleriniYukle();
    return sonuc;
}
