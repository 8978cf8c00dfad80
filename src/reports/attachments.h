#pragma once
// The printouts that the assessment summaries attach after their own: each is a plain
// call of the library that owns it.

namespace reports {

// The attached printouts of the summaries, in their order: business statements, the
// itemised schedule (itemised::PrintItemisedParticulars) and capital gains
// (individual::CGTPrintAttachment), only with itemised particulars included, local and
// foreign assets and liabilities, tax certificates (individual::IRPITPrint).
struct AttachmentChoice {
    bool includeItemised = false; // "Include itemised particulars"
    bool cgtOther = false;        // "Include C.G. from Trust/Other Details"
    bool assetsLocal = false;
    bool assetsForeign = false;
    bool taxCertificates = false;
};
void RunAttachments(const AttachmentChoice& choice);

} // namespace reports
