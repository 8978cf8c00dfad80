#include "reports/return/company_car.h"

namespace itr12 {

std::vector<schema::CompanyCarFigures> CompanyCars(const data::Person& person) {
    // The one place that reads the company-car calculator's cars for the return: cars
    // 1..CMVMaxNum (element 0 is the blank car the window starts from).
    std::vector<schema::CompanyCarFigures> cars;
    for (int i = 1; i <= person.CMVMaxNum(); ++i) {
        const data::CompanyCar& c = person.CompanyCars[static_cast<size_t>(i)];
        schema::CompanyCarFigures f;
        f.CCRegNumber = c.CCRegNumber;
        f.CCMake = c.CCMake;
        f.CCModel = c.CCModel;
        f.YearOfManfact = c.YearOfManfact;
        f.CCPrice = c.CCPrice;
        f.StartMileage = c.StartMileage;
        f.EndMileage = c.EndMileage;
        f.TotalDistance = c.TotalDistance;
        f.BusDistance = c.BusDistance;
        f.EmpPaidInsurance = c.EmpPaidInsurance;
        f.EmpPaidLicence = c.EmpPaidLicence;
        f.EmpPaidMaintenance = c.EmpPaidMaintenance;
        f.ActualExpEmployee = c.ActualExpEmployee;
        f.CCFuelExp = c.CCFuelExp;
        f.CCStartDate = c.CCStartDate;
        f.CCEndDate = c.CCEndDate;
        f.MaintIncluded = c.MaintIncluded;
        f.SARSTable = c.SARSTable;
        f.BussMilage = c.BussMilage;
        cars.push_back(f);
    }
    return cars;
}

} // namespace itr12
