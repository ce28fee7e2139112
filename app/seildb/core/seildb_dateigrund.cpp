#include "app/seildb/core/seildb_dateigrund.h"

#include "platform/file/system_reason.h"

namespace seildb {

std::string Dateigrund(const whole_file::Result& r, int sprache) { return whole_file::Reason(r, sprache == 1); }

}  // namespace seildb
