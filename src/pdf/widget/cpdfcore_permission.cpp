// The permission questions of the document core: one rule for all of them, the owner may do
// everything and anyone else what the document's permission bits allow. Nothing is cached: the bits are
// read and passwords authenticated again on every question.

#include "cpdfcore.h"

#include "pdfdocument.h"

#include <pdfcore.h>

namespace {

bool ProvesOwner(PdfDocument* document, const QString& password)
{
    return document->AuthenticatePassword(password.toUtf8().constData()) & PDFCORE_AUTH_PERMISSION;
}

} // namespace

bool CPdfCore::IsOwner(const QString& password)
{
    PdfDocument* document = GetDocument();
    if (!document)
        return false;
    if (!password.isEmpty()) {
        if (!ProvesOwner(document, password))
            return false;
        m_permissionPassword = password;
        return true;
    }
    if (!m_permissionPassword.isEmpty())
        return ProvesOwner(document, m_permissionPassword);
    // A document whose open and permission passwords are the same is owned by whoever opened it.
    if (!m_openPassword.isEmpty())
        return ProvesOwner(document, m_openPassword);
    PDFCORE_DOC_AUTH_INFO auth{};
    document->GetDocAuthInfo(&auth);
    return auth.hasPermissionPassword == 0;
}

bool CPdfCore::IsPermitted(int bit)
{
    if (!GetDocument())
        return false;
    return IsOwner() || (GetPermissions() & bit) != 0;
}

bool CPdfCore::CanPrint()
{
    return IsPermitted(kPermitPrint);
}

bool CPdfCore::CanCopy()
{
    return IsPermitted(kPermitCopy);
}

bool CPdfCore::CanAnnotate()
{
    return IsPermitted(kPermitAnnotate);
}

bool CPdfCore::CanModify()
{
    return IsPermitted(kPermitModify);
}

bool CPdfCore::CanFillForms()
{
    return IsPermitted(kPermitFillForms) || IsPermitted(kPermitAnnotate);
}

int CPdfCore::GetEditRights()
{
    if (!GetDocument())
        return 0;
    if (IsOwner())
        return 3;
    const int bits = GetPermissions();
    return ((bits & kPermitModify) ? 2 : 0) + ((bits & kPermitAssemble) ? 1 : 0);
}

bool CPdfCore::IsEncrypted() const
{
    PdfDocument* document = GetDocument();
    if (!document)
        return false;
    PDFCORE_DOC_AUTH_INFO auth{};
    document->GetDocAuthInfo(&auth);
    return auth.hasOpenPassword != 0 || auth.hasPermissionPassword != 0;
}

int CPdfCore::GetPermissions() const
{
    PdfDocument* document = GetDocument();
    return document ? document->GetPermissions() : 0;
}
