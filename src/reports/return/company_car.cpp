#include "reports/return/company_car.h"

namespace itr12 {

std::vector<schema::CompanyCarFigures> CompanyCars(const data::Person& /*person*/) {
    // The one place that reads the company-car calculator's cars for the return.
    return {};
}

} // namespace itr12
