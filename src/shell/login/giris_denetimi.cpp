/*
 * Decides whether a user may enter a company and gathers the values of that login. GirisDenetle()
 * goes from the user and password over the temporary database to the company, its file and its
 * list of barred users, and stops at the first refusal. Results collect in a local record that
 * reaches the caller only after the last check. GirisiUygula() is the separate step that copies
 * them into the process-wide values, so it belongs after a true result.
 */
#include "shell/login/giris_denetimi.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/whole_database.h"
#include "platform/security/password_hash.h"
#include "shell/core/process_values.h"
#include "shell/core/program_folder.h"
#include "shell/login/parola_yenileme.h"
#include "shell/login/veri_dosyasi.h"
#include "shell/messages/ormo_mesaj.h"
#include "workdb/tfgecici.h"
#include "workdb/work_location.h"

#include <QDir>

namespace {

// Returns false so that a check can warn and refuse in a single return statement.
bool reddet(const QString& mesaj) {
    UyariMesaj(mesaj, 10001);
    return false;
}

// Disconnects when the scope ends, also when a query inside it throws.
struct BaglantiyiBirak {
    ormo::db::Connection& baglanti;
    ~BaglantiyiBirak() { baglanti.disconnect(); }
};

// Colours are stored as signed numbers; the cast keeps the bits, so -1 becomes 4294967295.
quint32 renk(const ormo::db::Query& q, const char* alan) {
    return static_cast<quint32>(q.asInt(QString::fromLatin1(alan)));
}

// The temporary database goes where the company is: a kind-3 company keeps it as a schema of
// the user's on its server, every other kind in the user's file. The company is only looked at
// here; its own checks follow.
ormo::db::ConnectionTarget geciciHedefi(const std::vector<TFirmaKaydi>& firmalar,
                                        const QString& firmaKodu, const QString& gecicidos,
                                        const QString& kullaniciKodu) {
    ormo::db::ConnectionTarget sirket;
    // An empty or unknown company code leaves the target at its default here; GirisDenetle()
    // refuses such a code later.
    if (const TFirmaKaydi* firma = FirmaBul(firmalar, firmaKodu)) {
        const ormo::db::ConnectionTarget hedef = SirketHedefi(firma->Veritab, firma->Dizin);
        if (hedef.keepsWorkInSchema())
            sirket = hedef;
    }
    return GeciciVeritabaniHedefi(sirket, gecicidos, kullaniciKodu);
}

} // namespace

bool GirisDenetle(ormo::db::Query& K_Users, ormo::db::Connection& DBSirket,
                  const std::vector<TFirmaKaydi>& Firmalar, const QString& KullaniciKodu,
                  const QString& Sifre, const QString& FirmaKodu, TGirisBilgileri& Sonuc,
                  const std::function<void(bool)>& KilitBekleniyor) {
    if (KullaniciKodu.isEmpty())
        return reddet(QStringLiteral("Lütfen Kullanıcı Kodunu Giriniz !.."));

    K_Users.setSql(QStringLiteral("Select * From User Where Userkod = :Userkod"));
    K_Users.bind(QStringLiteral("Userkod"), KullaniciKodu);
    K_Users.open();
    if (K_Users.eof()) {
        K_Users.close();
        return reddet(QStringLiteral("Tanımsız Kullanıcı !.."));
    }
    // Filled step by step and copied to Sonuc only at the end, so a refused login leaves the
    // caller's record untouched.
    TGirisBilgileri b;
    const QString parola = K_Users.asText(QStringLiteral("PassWord"));
    const QString gecicidos = K_Users.asText(QStringLiteral("Gecicidos"));
    b.Bastar = K_Users.asDate(QStringLiteral("Bastar"));
    b.Bittar = K_Users.asDate(QStringLiteral("Bittar"));
    b.Ayarlar.Gridfont = K_Users.asText(QStringLiteral("Gridfont"), 15);
    b.Ayarlar.Gridfontsize = K_Users.asInt(QStringLiteral("Gridfontsize"));
    b.Ayarlar.Gridcol = renk(K_Users, "Gridcol");
    b.Ayarlar.Gridcol1 = renk(K_Users, "Gridcol1");
    b.Ayarlar.Gridcol2 = renk(K_Users, "Gridcol2");
    b.Ayarlar.Gridhcol = renk(K_Users, "Gridhcol");
    b.Ayarlar.GridhBackcol = renk(K_Users, "GridhBackcol");
    K_Users.close();

    // The stored value is a salted hash; the check takes constant time and is case-sensitive.
    if (!ormo::security::verifyPassword(parola, Sifre))
        return reddet(QStringLiteral("Lütfen Şifreyi Doğru Giriniz !.."));

    b.GeciciHedef = geciciHedefi(Firmalar, FirmaKodu, gecicidos, KullaniciKodu);
    // The database is looked for again after creating it, so the login goes on only when it is
    // really there.
    if (!ormo::db::databaseExists(b.GeciciHedef)) {
        GeciciDosyaYarat(b.GeciciHedef, KullaniciKodu, SirketAdi);
        if (!ormo::db::databaseExists(b.GeciciHedef))
            return reddet(QStringLiteral("Geçici Dosyanız Yok. Yeniside Oluşturulamadı. Lütfen "
                                         "Okav Programından Elle Oluşturmayı Deneyiniz."));
    }

    if (FirmaKodu.isEmpty())
        return reddet(QStringLiteral("Lütfen Şirket Kodunu Seçiniz !.."));
    const TFirmaKaydi* firma = FirmaBul(Firmalar, FirmaKodu);
    if (!firma)
        return reddet(QStringLiteral("Tanımsız Şirket !.."));

    const ormo::db::Backend tur = ormo::db::backendForKind(firma->Veritab);
    if (tur == ormo::db::Backend::SqlServer)
        return reddet(QStringLiteral("SQL Server veritabanları bu sürümde desteklenmiyor !.."));
    // For a company on a server Dizin is the database name and is taken as it stands. For a file,
    // a failed search has still put the second path into SirketDosyasi, and the message names both
    // places tried.
    if (!ormo::db::livesInFile(tur)) {
        b.SirketDosyasi = firma->Dizin;
    } else if (FirmaVeriDosyasiBul(*firma, ProgramKlasoru(), b.SirketDosyasi) != 1) {
        return reddet(QStringLiteral("Şirkete Ait Veri Dosyası Bulunamadı !.. ") +
                      QDir::toNativeSeparators(FirmaDizinYolu(*firma, ProgramKlasoru())) +
                      QStringLiteral(" Veya ") + QDir::toNativeSeparators(b.SirketDosyasi) +
                      QStringLiteral(" Dosyasının Var Olduğundan Emin Olun !.."));
    }
    if (ormo::db::livesInFile(tur)) {
        // An empty text means the file can be used. This runs before the connection is opened and
        // may wait for a lock, reporting that through KilitBekleniyor.
        const QString uyari = VeriDosyasiUyarisi(b.SirketDosyasi, KilitBekleniyor);
        if (!uyari.isEmpty())
            return reddet(uyari);
    }
    b.SirketHedefi = SirketHedefi(firma->Veritab, b.SirketDosyasi);

    DBSirket.setTarget(b.SirketHedefi);
    QString hata;
    // A failed connection is thrown as an engine error and not shown as a refusal, so the caller
    // has to handle both outcomes.
    if (!DBSirket.connect(&hata))
        throw ormo::db::DbError(hata);
    bool eski = false;
    bool engelli = false;
    {
        // The inner block closes the company connection before a warning is shown or the login
        // goes on.
        BaglantiyiBirak birak{DBSirket};
        engelli = SirketteEngelliKullanici(DBSirket, KullaniciKodu, eski);
    }
    // Has to be tested as well as engelli, which is false for a database without the Users table
    // and would let the login through.
    if (eski)
        return reddet(QStringLiteral("Bu şirkete ait veritabanı eski. Sürüm yükseltmelisiniz !.."));
    if (engelli)
        return reddet(QStringLiteral("Bu Şirkete Girmeye Yetkiniz Yok !.."));

    b.Kullanici = KullaniciKodu.left(8);
    // Kind 2 is passed on as 1, so later code sees both file kinds as one; 1 and 3 stay as they
    // are.
    b.VeritabTipi = firma->Veritab == 2 ? 1 : firma->Veritab;
    b.SirketAdi = firma->Firmaunvan.left(50);
    b.SirketKodu = firma->Firmakod.left(15);
    // Reached only with a verified password and an accepted company; it gets both the stored hash
    // and the password as typed.
    ParolaOzetiniYenile(K_Users.connection(), KullaniciKodu, parola, Sifre);
    Sonuc = b;
    return true;
}

bool SirketteEngelliKullanici(ormo::db::Connection& DBSirket, const QString& kullaniciKodu,
                              bool& eskiVeritabani) {
    ormo::db::Query Q_Sirket(DBSirket);
    // The table is looked for first, as the query below would fail without it. The flag is set on
    // every call, and when it is true the false result says nothing about the user.
    eskiVeritabani = !DBSirket.tableExists(QStringLiteral("Users"));
    if (eskiVeritabani)
        return false;
    Q_Sirket.setSql(QStringLiteral("Select Users.* From Users Where Userkod = :User"));
    Q_Sirket.bind(QStringLiteral("User"), kullaniciKodu);
    Q_Sirket.open();
    // A row in the company's Users table bars the user; no row means entry is allowed.
    const bool engelli = !Q_Sirket.eof();
    Q_Sirket.close();
    return engelli;
}

// The company file and the two connection targets are not applied here; the caller takes them from
// the record.
void GirisiUygula(const TGirisBilgileri& Bilgi) {
    Kullanici = Bilgi.Kullanici;
    IzinBastar = Bilgi.Bastar;
    IzinBittar = Bilgi.Bittar;
    KullaniciAyarlari = Bilgi.Ayarlar;
    VeritabTipi = Bilgi.VeritabTipi;
    SirketAdi = Bilgi.SirketAdi;
    SirketKodu = Bilgi.SirketKodu;
}
