/*
 * Upgrades the general database and then each company listed in it, writing one line of text per
 * database. upgradeInstallation writes the first label itself and upgradeCompany the others;
 * whichever function learns the outcome finishes the line. A false result means the database was
 * not brought up to date, and the run counts it and goes on with the next one.
 */
#include "admin/upgrade.h"

#include "admin/general_database.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/login/firma_listesi.h"
#include "shell/schema/company_entry_tables.h"
#include "shell/schema/database_catalogue.h"
#include "shell/schema/general_tables.h"
#include "shell/schema/surum_yukseltme.h"

#include <QDir>
#include <QTextStream>

namespace ormo::admin {

namespace {

const QString kNote = QStringLiteral("ormo-admin ile yükseltildi");

// One database upgraded; its line says what happened. True when it is up to date.
bool upgradeOne(db::Connection& c, const db::Schema& schema, int version, QTextStream& out) {
    // A DbError ends this database only: it is written to the line and control falls through to
    // the final return false, so the remaining databases still get their turn.
    try {
        const TSurumYukseltme y = VeritabaniniYukselt(c, schema, version, kNote);
        switch (y.Durum) {
        case TSurumYukseltme::Guncel:
            out << "güncel (sürüm " << version << ')' << Qt::endl;
            return true;
        case TSurumYukseltme::Yukseltildi:
            out << "yükseltildi (sürüm " << y.OkunanSurum << " -> " << version << "; "
                << y.Eklenen.tables.size() << " tablo, " << y.Eklenen.columns.size() << " sütun, "
                << y.Eklenen.indexes.size() << " dizin eklendi)" << Qt::endl;
            return true;
        case TSurumYukseltme::SurumYok:
            out << "sürüm satırı yok; bu programın veritabanı değil, dokunulmadı" << Qt::endl;
            return false;
        case TSurumYukseltme::DahaYeni:
            out << "programdan yeni (sürüm " << y.OkunanSurum << ", program " << version
                << "), dokunulmadı" << Qt::endl;
            return false;
        }
    } catch (const db::DbError& e) {
        out << "yükseltilemedi: " << e.message() << Qt::endl;
    }
    return false;
}

bool upgradeCompany(const TFirmaKaydi& firma, const QString& programFolder,
                    const db::ConnectionTarget& server, QTextStream& out) {
    out << "Şirket " << firma.Firmakod << ": ";
    db::ConnectionTarget target;
    target.backend = db::backendForKind(firma.Veritab);
    if (target.backend == db::Backend::SqlServer) {
        out << "SQL Server şirketleri desteklenmiyor, atlandı" << Qt::endl;
        return false;
    }
    if (target.livesInFile()) {
        // Any result other than 1 counts as not found, and target.path is then not used.
        if (FirmaVeriDosyasiBul(firma, programFolder, target.path) != 1) {
            out << "veri dosyası bulunamadı: " << FirmaDizinYolu(firma, programFolder) << Qt::endl;
            return false;
        }
    } else {
        if (server.host.isEmpty() && server.socket.isEmpty()) {
            out << "sunucu (--host veya --socket) verilmedi, atlandı" << Qt::endl;
            return false;
        }
        // Assigning server overwrites the whole target, so the backend derived from the company's
        // kind is kept aside and put back. The path then becomes the database name, which for
        // these companies is what Dizin holds.
        const db::Backend backend = target.backend;
        target = server;
        target.backend = backend;
        target.path = firma.Dizin;
    }
    db::Connection c(QStringLiteral("admin-yukselt"));
    c.setTarget(target);
    QString error;
    if (!c.connect(&error)) {
        out << "açılamadı: " << error << Qt::endl;
        return false;
    }
    return upgradeOne(c, SirketVeritabaniSemasi(), SirketVeritabaniSurumu, out);
}

} // namespace

int upgradeInstallation(const QString& programFolder, const db::ConnectionTarget& server,
                        QTextStream& out) {
    // Gives the folder one form whatever the caller typed: "/srv/ormo" and "/srv/ormo/" both
    // become "/srv/ormo/".
    const QString folder = QDir(programFolder).absolutePath() + u'/';
    // A missing or unopenable general database throws here and is not part of the count, since
    // there is no company list to go on with.
    auto general = openGeneralDatabase(folder);
    int notDone = 0;
    out << "Genel veritabanı: ";
    if (!upgradeOne(*general, GenelVeritabaniSemasi(), GenelVeritabaniSurumu, out))
        ++notDone;
    db::Query K_Firma(*general);
    // Companies are tried even when the general database was refused. With that one current and
    // one of three companies lacking its file, the result is 1.
    for (const TFirmaKaydi& firma : FirmaListesiAc(K_Firma, 2))
        if (!upgradeCompany(firma, folder, server, out))
            ++notDone;
    return notDone;
}

} // namespace ormo::admin
