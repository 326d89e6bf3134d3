/*
 * Runs a private CUPS scheduler for the printing tests, with its settings, spool, logs and socket
 * under dir_. Ortak starts it once and hands out the shared instance; baslat writes the
 * configuration, launches cupsd and points libcups at its socket, so it has to come before any
 * queue call. KuyrukEkle ties a queue to a file through a small device program, and a printed job
 * ends up as bytes in that file. Cikti waits for the queue to empty and returns them.
 * Administration goes through the command line tools, job queries through libcups.
 */
#include "cups_sunucusu.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <cups/cups.h>

namespace {

// False on a failed open or a short write. The default izin means leave the permissions alone;
// otherwise they are set after the file is closed.
bool yaz(const QString& yol, const QByteArray& metin, QFileDevice::Permissions izin = {}) {
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(metin) != metin.size())
        return false;
    f.close();
    return izin == QFileDevice::Permissions() || f.setPermissions(izin);
}

} // namespace

// The start is tried once per process. After a failure, later calls return null at once with the
// same reason from neden, rather than waiting through the start again. A half-started instance
// dies with s, whose destructor stops its cupsd.
CupsSunucusu* CupsSunucusu::Ortak(QString* hata) {
    static std::unique_ptr<CupsSunucusu> sunucu;
    static QString neden;
    static bool denendi = false;
    if (!denendi) {
        denendi = true;
        std::unique_ptr<CupsSunucusu> s(new CupsSunucusu);
        if (s->baslat(neden))
            sunucu = std::move(s);
    }
    if (hata)
        *hata = neden;
    return sunucu.get();
}

// Asks politely first, allows 10 seconds, then kills; the last wait collects the process before
// QProcess is destroyed. cupsd_ is null when baslat gave up before creating it.
CupsSunucusu::~CupsSunucusu() {
    if (cupsd_) {
        cupsd_->terminate();
        if (!cupsd_->waitForFinished(10000))
            cupsd_->kill();
        cupsd_->waitForFinished(5000);
    }
}

bool CupsSunucusu::baslat(QString& hata) {
    const QString cupsd = QStringLiteral("/usr/sbin/cupsd");
    if (!QFile::exists(cupsd)) {
        hata = QStringLiteral("cupsd yok (cups-daemon paketi kurulmalı)");
        return false;
    }
    const QString k = dir_.path();
    for (const char* alt :
         {"etc", "spool", "cache", "state", "log", "bin/backend", "bin/daemon", "cikti"})
        QDir().mkpath(k + u'/' + QString::fromLatin1(alt));
    // The scheduler runs its helper and the device programs from its own program folder: the
    // system's helper, and a device that appends each job's bytes to the file its address names.
    QFile::link(QStringLiteral("/usr/lib/cups/daemon/cups-exec"),
                k + QStringLiteral("/bin/daemon/cups-exec"));
    // CUPS calls a device program without arguments to list devices, otherwise with job details
    // and perhaps a file as the sixth argument; lacking that, the data comes on standard input.
    // The target is DEVICE_URI minus its scheme: "dosya:/x/cikti/A.prn" gives "/x/cikti/A.prn".
    const QByteArray aygit =
        "#!/bin/sh\n"
        "if [ $# -eq 0 ]; then echo 'direct dosya \"Unknown\" \"Test dosyasi\"'; exit 0; fi\n"
        "hedef=\"${DEVICE_URI#dosya:}\"\n"
        "if [ -n \"$6\" ]; then cat \"$6\" >> \"$hedef\"; else cat >> \"$hedef\"; fi\n";
    // In Qt's hex flags each 7 is read, write and execute, here for owner, user, group and others,
    // so the device program can create its files under whichever account it runs.
    QFile(k + QStringLiteral("/cikti")).setPermissions(QFileDevice::Permissions(0x7777));
    // The file name must equal the scheme in KuyrukEkle's address, because the scheduler picks the
    // program by it.
    if (!yaz(k + QStringLiteral("/bin/backend/dosya"), aygit,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        hata = QStringLiteral("aygıt programı yazılamadı");
        return false;
    }
    const QByteArray soket = (k + QStringLiteral("/cups.sock")).toUtf8();
    const QByteArray kb = k.toUtf8();
    // An absolute path after Listen gives a local socket instead of a port. The policy asks for no
    // login, so yonet can run lpadmin unattended.
    yaz(k + QStringLiteral("/etc/cupsd.conf"),
        "Listen " + soket +
            "\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
            "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
            "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
    // Moves the working folders under dir_, away from the system's own scheduler. ServerBin
    // selects the bin folder filled above; only DataDir still points at the installed CUPS.
    yaz(k + QStringLiteral("/etc/cups-files.conf"),
        "ServerRoot " + kb + "/etc\nRequestRoot " + kb + "/spool\nCacheDir " + kb +
            "/cache\nStateDir " + kb + "/state\nTempDir " + kb + "/spool\nErrorLog " + kb +
            "/log/error_log\nAccessLog " + kb + "/log/access_log\nPageLog " + kb +
            "/log/page_log\nServerBin " + kb + "/bin\nDataDir /usr/share/cups\n");
    cupsd_ = std::make_unique<QProcess>();
    cupsd_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -f keeps cupsd in the foreground. Otherwise it would detach, and cupsd_ would no longer hold
    // the process the destructor has to stop.
    cupsd_->start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"),
                          k + QStringLiteral("/etc/cupsd.conf"), QStringLiteral("-s"),
                          k + QStringLiteral("/etc/cups-files.conf")});
    if (!cupsd_->waitForStarted(10000)) {
        hata = QStringLiteral("cupsd başlatılamadı");
        return false;
    }
    // A started process is not yet listening, so a connection is tried until one succeeds, with
    // 200 ms per attempt and a 50 ms pause between.
    const QDeadlineTimer sure(30000);
    while (!sure.hasExpired()) {
        if (http_t* h = httpConnect2(soket.constData(), 0, nullptr, AF_UNSPEC,
                                     HTTP_ENCRYPTION_NEVER, 1, 200, nullptr)) {
            httpClose(h);
            break;
        }
        if (cupsd_->state() != QProcess::Running) {
            hata = QStringLiteral("cupsd durdu");
            return false;
        }
        QThread::msleep(50);
    }
    // libcups keeps its server per thread, so cupsSetServer covers this one; the variable reaches
    // processes started later. Without them, Cikti and IsSayisi would query the system's
    // scheduler.
    qputenv("CUPS_SERVER", soket);
    cupsSetServer(soket.constData());
    return true;
}

// The first item of komut is the program, so the list must not be empty. exitCode means something
// only after a normal exit, hence the check of both.
bool CupsSunucusu::yonet(const QStringList& komut, QString* cikti) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), dir_.path() + QStringLiteral("/cups.sock"));
    p.setProcessEnvironment(env);
    p.start(komut.first(), komut.mid(1));
    p.waitForFinished(30000);
    if (cikti)
        *cikti = QString::fromUtf8(p.readAllStandardOutput());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString CupsSunucusu::cikisDosyasi(const QString& Ad) const {
    return dir_.path() + QStringLiteral("/cikti/") + Ad + QStringLiteral(".prn");
}

void CupsSunucusu::KuyrukEkle(const QString& Ad, bool Varsayilan) {
    // The device appends, so output left by an earlier queue of this name would come before the
    // new jobs.
    CiktiTemizle(Ad);
    // After -p, -E enables the queue and lets it accept jobs; placed before it, the same switch
    // would ask for encryption.
    yonet({QStringLiteral("/usr/sbin/lpadmin"), QStringLiteral("-p"), Ad, QStringLiteral("-v"),
           QStringLiteral("dosya:") + cikisDosyasi(Ad), QStringLiteral("-E")});
    if (Varsayilan)
        yonet({QStringLiteral("/usr/sbin/lpadmin"), QStringLiteral("-d"), Ad});
}

void CupsSunucusu::KuyrukSil(const QString& Ad) {
    yonet({QStringLiteral("/usr/sbin/lpadmin"), QStringLiteral("-x"), Ad});
}

// Affects new jobs only; those already queued still print.
void CupsSunucusu::JobKabul(const QString& Ad, bool Kabul) {
    yonet({Kabul ? QStringLiteral("/usr/sbin/cupsaccept") : QStringLiteral("/usr/sbin/cupsreject"),
           Ad});
}

// Polls until no job of any user is active on the queue, for at most 30 seconds, then reads the
// file. Two jobs printing "ab" and "cd" give "abcd" unless CiktiTemizle runs between them. A file
// that cannot be opened gives an empty array.
QByteArray CupsSunucusu::Cikti(const QString& Ad) {
    const QByteArray ad = Ad.toUtf8();
    const QDeadlineTimer sure(30000);
    while (!sure.hasExpired()) {
        cups_job_t* isler = nullptr;
        const int acik =
            cupsGetJobs2(CUPS_HTTP_DEFAULT, &isler, ad.constData(), 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(acik, isler);
        if (acik <= 0)
            break;
        QThread::msleep(20);
    }
    QFile f(cikisDosyasi(Ad));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void CupsSunucusu::CiktiTemizle(const QString& Ad) {
    QFile::remove(cikisDosyasi(Ad));
}

int CupsSunucusu::IsSayisi(const QString& Ad) {
    // Called for its wait alone; a job still printing would be missing from the count.
    Cikti(Ad);
    const QByteArray ad = Ad.toUtf8();
    cups_job_t* isler = nullptr;
    // Completed here also includes cancelled and aborted jobs. CiktiTemizle removes only the file,
    // so it does not reset this number.
    const int n =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &isler, ad.constData(), 0, CUPS_WHICHJOBS_COMPLETED);
    cupsFreeJobs(n, isler);
    return n;
}
