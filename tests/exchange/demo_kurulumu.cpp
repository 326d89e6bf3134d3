/*
 * Creates the demo installation in the object's temporary folder, then connects to its company and
 * keeps the outcome for baglandi().
 */
#include "demo_kurulumu.h"

#include "admin/demo_installation.h"

#include <QDir>

DemoKurulumu::DemoKurulumu() {
    ormo::admin::createDemoInstallation(klasor_.path());
    dosya_ = QDir(klasor_.path()).filePath(QStringLiteral("Dedozaz/DEMO.tdb"));
    ormo::db::ConnectionTarget t;
    t.path = dosya_;
    sirket_.setTarget(t);
    baglandi_ = sirket_.connect();
}
