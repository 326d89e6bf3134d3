#pragma once

#include "cheques/windows/cek_senet_raporu.h"

// "Senet Raporu": received and given promissory notes by the shared filters.
class TRSenetler : public CekSenetRaporu {
    Q_OBJECT
public:
    explicit TRSenetler(QWidget* parent = nullptr);

protected:
    QueryParts buildQuery() override;
    QString gridTitle() const override { return QStringLiteral("Senetler"); }
};
