#pragma once
// The company cars of the open person as the return prints them.

#include "data/PersonData.h"
#include "data/schema/print_tables_return.h"

#include <vector>

namespace itr12 {

// The figures of each company car of the company-car calculator, car 1 first; none
// when the person has no company car (the return then prints an empty car block and no
// company-car schedule).
std::vector<schema::CompanyCarFigures> CompanyCars(const data::Person& person);

} // namespace itr12
