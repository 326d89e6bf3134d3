/*
 * Reads and edits the rows of Rapors and ties each row to a layout file on disk. RaporDosyasiBul
 * and RaporKaydiEkle take their paths from RaporDosyaYolu, which refuses a name that
 * RaporAdiGecerli rejects and hands back an empty path, so that path is tested before use. A row
 * is found again for a change by its name, kind and description together. Nothing here opens a
 * transaction.
 */
#include "reporting/rapor_katalogu.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/core/program_folder.h"
#include "shell/messages/ormo_mesaj.h"

#include <QFile>

namespace {
// DEFAULT is a reserved word in SQL, so the column name has to be quoted in the way of the
// connected database. Statements that name the column take it from here.
QString defaultColumn(const ormo::db::Connection& Genel) {
    return Genel.dialect().quote(QStringLiteral("Default"));
}
} // namespace

QString RaporlarKlasoru() {
    return ProgramKlasoru() + QStringLiteral("Raporlar/");
}

bool RaporAdiGecerli(const QString& Ad) {
    // The trimming serves the test alone: a name with spaces around it passes and is used as it
    // stands. ".." is refused anywhere, so "a..b" fails too.
    if (Ad.trimmed().isEmpty() || Ad.contains(u'/') || Ad.contains(u'\\') ||
        Ad.contains(QLatin1String("..")) || Ad.startsWith(u'.'))
        return false;
    // Control characters and the characters Windows forbids in file names; a colon could also name
    // a drive.
    for (const QChar c : Ad)
        if (c.unicode() < 32 || QStringLiteral(":*?\"<>|").contains(c))
            return false;
    return true;
}

QString RaporDosyaYolu(const QString& Ad, const QString& Uzanti) {
    return RaporAdiGecerli(Ad) ? RaporlarKlasoru() + Ad + Uzanti : QString();
}

std::vector<RaporKaydi> RaporlariOku(ormo::db::Connection& Genel, int Raportip) {
    ormo::db::Query q(Genel);
    // The alias lets the column be read below by a plain name, free of the quoting.
    q.setSql(QStringLiteral("SELECT Raporadi, Rapacik, Raportip, ") + defaultColumn(Genel) +
             QStringLiteral(" AS Varsayilan FROM Rapors WHERE Raportip = :Raptip"));
    q.bind(QStringLiteral("Raptip"), Raportip);
    q.open();
    std::vector<RaporKaydi> out;
    for (; !q.eof(); q.next())
        out.push_back({q.asText(QStringLiteral("Raporadi")), q.asText(QStringLiteral("Rapacik")),
                       q.asInt(QStringLiteral("Raportip")), q.asInt(QStringLiteral("Varsayilan"))});
    q.close();
    return out;
}

QStringList RaporAciklamalari(ormo::db::Connection& Genel, int Raportip) {
    QStringList out;
    for (const RaporKaydi& k : RaporlariOku(Genel, Raportip))
        out << k.Rapacik;
    return out;
}

QString RaporDosyasiBul(ormo::db::Connection& Genel, const QString& Aciklama, bool Uyar) {
    ormo::db::Query q(Genel);
    // The kind is not part of the condition: a description is looked up across all kinds, and the
    // first row returned decides.
    q.setSql(QStringLiteral("SELECT Raporadi FROM Rapors WHERE Rapacik = :Aciklama"));
    q.bind(QStringLiteral("Aciklama"), Aciklama);
    q.open();
    const bool found = !q.eof();
    const QString name = found ? q.asText(QStringLiteral("Raporadi")) : QString();
    q.close();
    if (!found) {
        if (Uyar)
            UyariMesaj(QStringLiteral("Rapor Dosyası Bulunamadı !.."), 10001);
        return {};
    }
    // A row naming another folder is treated like one whose file is missing.
    const QString path = RaporDosyaYolu(name);
    return !path.isEmpty() && QFile::exists(path) ? path : QString();
}

bool RaporKaydiEkle(ormo::db::Connection& Genel, int Raportip, const QString& Dosyaadi,
                    const QString& Rapaciklama) {
    const QString target = RaporDosyaYolu(Dosyaadi);
    if (!target.isEmpty() && !QFile::exists(target)) {
        ormo::db::Query q(Genel);
        q.setSql(QStringLiteral("SELECT Raporadi FROM Rapors WHERE Raportip = :Raptip AND ") +
                 defaultColumn(Genel) + QStringLiteral(" = 1"));
        q.bind(QStringLiteral("Raptip"), Raportip);
        q.open();
        // Without a shipped row the name stays empty, RaporDosyaYolu turns that into an empty
        // source, and the copy is skipped. The check after this block then reports the failure.
        const QString shipped = q.eof() ? QString() : q.asText(QStringLiteral("Raporadi"));
        q.close();
        const QString source = RaporDosyaYolu(shipped);
        // QFile::copy never overwrites: a file another user made meanwhile is kept.
        if (!source.isEmpty())
            QFile::copy(source, target);
    }
    // The file's presence decides, not the result of the copy, so a file that appeared in the
    // meantime counts as success.
    if (target.isEmpty() || !QFile::exists(target)) {
        UyariMesaj(QStringLiteral("Rapor Dosyası Oluşturulamadı !.."), 10001);
        return false;
    }
    // The row comes last, so a failed copy leaves no row without a file. The 2 marks it as one
    // RaporKaydiSil may delete.
    Genel.exec(QStringLiteral("INSERT INTO Rapors (Raporadi, Rapacik, Raportip, ") +
                   defaultColumn(Genel) + QStringLiteral(") VALUES (:Ad, :Aciklama, :Tip, 2)"),
               {{QStringLiteral("Ad"), Dosyaadi},
                {QStringLiteral("Aciklama"), Rapaciklama},
                {QStringLiteral("Tip"), Raportip}});
    return true;
}

void RaporAciklamasiDegistir(ormo::db::Connection& Genel, const RaporKaydi& Kayit,
                             const QString& YeniAciklama) {
    // The old description is part of the condition: if it has changed since Kayit was read, no row
    // matches and nothing is updated.
    Genel.exec(QStringLiteral("UPDATE Rapors SET Rapacik = :Yeni WHERE Raporadi = :Ad "
                              "AND Raportip = :Tip AND Rapacik = :Eski"),
               {{QStringLiteral("Yeni"), YeniAciklama},
                {QStringLiteral("Ad"), Kayit.Raporadi},
                {QStringLiteral("Tip"), Kayit.Raportip},
                {QStringLiteral("Eski"), Kayit.Rapacik}});
}

bool RaporKaydiSil(ormo::db::Connection& Genel, const RaporKaydi& Kayit) {
    if (Kayit.Default != 2)
        return false;
    // The condition on 2 is repeated here because Kayit is a copy read earlier; the row in the
    // table has the last word. True means the statement ran, even if it matched no row.
    Genel.exec(QStringLiteral("DELETE FROM Rapors WHERE Raporadi = :Ad AND Raportip = :Tip "
                              "AND Rapacik = :Aciklama AND ") +
                   defaultColumn(Genel) + QStringLiteral(" = 2"),
               {{QStringLiteral("Ad"), Kayit.Raporadi},
                {QStringLiteral("Tip"), Kayit.Raportip},
                {QStringLiteral("Aciklama"), Kayit.Rapacik}});
    return true;
}
