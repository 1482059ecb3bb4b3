/*
 * Holds the parts shared by the repositories that are not templates: the test for usable data, the
 * current language and the step paths. The decoding helpers in the header build on them.
 */
#include "RepositoryAnswer.h"

#include "servicelayer/components/InterfaceLanguage.h"

namespace repository {

bool hasData(const Json &answer)
{
    if (!answer.is_object())
        return false;
    const auto it = answer.find("data");
    if (it == answer.end() || it->is_null())
        return false;
    if (it->is_string())
        return !it->get_ref<const std::string &>().empty();
    if (it->is_object() || it->is_array())
        return !it->empty();
    // Numbers and booleans count as data whatever their value, so 0 and false pass.
    return true;
}

QCoro::Task<QString> currentLanguage()
{
    co_return co_await InterfaceLanguage::getCurrentLanguage();
}

QString stepPath(const QString &area, int stepNo)
{
    return QStringLiteral("api/v1/%1/Step%2").arg(area).arg(stepNo);
}

} // namespace repository
