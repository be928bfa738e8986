#include "platform/KelExceptions.h"

namespace kel {

Exception::Exception(QString message) : fMessage(std::move(message)), fUtf8(fMessage.toUtf8()) {}

} // namespace kel
