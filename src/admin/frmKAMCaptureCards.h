#pragma once
// The three register cards: of the open individual, trust and company. Each exists once
// (ui::Get<frmKAM...>()), created hidden on first use.

#include "admin/kam_capture_card.h"

namespace admin {

class frmKAMPersonalCapture : public KamCaptureCard {
  public:
    frmKAMPersonalCapture() : KamCaptureCard(PersonalCaptureCard()) {}
};

class frmKAMTrustsCapture : public KamCaptureCard {
  public:
    frmKAMTrustsCapture() : KamCaptureCard(TrustsCaptureCard()) {}
};

class frmKAMCompCapture : public KamCaptureCard {
  public:
    frmKAMCompCapture() : KamCaptureCard(CompanyCaptureCard()) {}
};

} // namespace admin
