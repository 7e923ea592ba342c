/*
 * Installs a printer whose output goes to a file and makes it the default one. The constructor
 * writes a PostScript printer description, registers a driver that uses it, then adds a printer
 * with that driver and the file as its port; the destructor deletes the printer. A step that fails
 * is reported to the test without ending the constructor.
 */
#include "support/FilePrinter.h"

#include "platform/File.h"
#include "support/Programs.h"

#include <filesystem>

namespace ovk::test {
namespace {

// Each paper has a margin of a quarter inch.
std::string Description(const std::string& name, int dpi, const std::vector<TestPaper>& papers)
{
    std::string text = "*PPD-Adobe: \"4.3\"\n*NickName: \"" + name +
                       "\"\n*LanguageLevel: \"2\"\n*ColorDevice: True\n*DefaultResolution: " + std::to_string(dpi) +
                       "dpi\n*DefaultPageSize: " + papers.front().Name + "\n";
    for (const TestPaper& paper : papers) {
        const std::string entry = std::string(paper.Name) + "/" + paper.Name + ": \"";
        const auto number = [](LONG points) { return std::to_string(points); };
        const std::string size = number(paper.Points.cx) + " " + number(paper.Points.cy);
        text += "*PageSize " + entry + "<</PageSize[" + size + "]>>setpagedevice\"\n";
        // For a paper of 612 by 792 points this gives 18 18 594 774, the lower left and upper
        // right corners.
        text += "*ImageableArea " + entry + "18 18 " + number(paper.Points.cx - 18) + " " +
                number(paper.Points.cy - 18) + "\"\n";
        text += "*PaperDimension " + entry + size + "\"\n";
    }
    return text;
}

} // namespace

FilePrinter::FilePrinter(const char* file, int dpi, std::vector<TestPaper> papers)
{
    // The counter gives each printer of this process its own name, which the driver and the
    // description file share.
    static int printers = 0;
    name_ = "Test printer " + std::to_string(++printers);
    const std::string descriptionFile = name_ + ".ppd";
    WriteFileBytes(descriptionFile, AsBytes(Description(name_, dpi, papers)));
    std::string description = std::filesystem::absolute(descriptionFile).string();
    // The shell expands $PWD, so the port is the Unix path of the file, not a Windows one.
    std::string port = RunUnixTool(std::string("printf %s \"$PWD/") + file + "\"").Output;
    port.erase(port.find_last_not_of('\n') + 1);
    char driverFile[] = "wineps.drv";
    char processor[] = "WinPrint";
    char raw[] = "RAW";
    char none[] = "";

    DRIVER_INFO_3A driver{.cVersion = 3,
                          .pName = name_.data(),
                          .pDriverPath = driverFile,
                          .pDataFile = description.data(),
                          .pConfigFile = driverFile,
                          .pDefaultDataType = raw};
    // The driver goes first, because AddPrinterA looks it up by name.
    EXPECT_TRUE(AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                                    APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY));
    PRINTER_INFO_2A printer{.pPrinterName = name_.data(),
                            .pShareName = none,
                            .pPortName = port.data(),
                            .pDriverName = name_.data(),
                            .pSepFile = none,
                            .pPrintProcessor = processor,
                            .pDatatype = raw,
                            .pParameters = none};
    printer_.Reset(AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer)));
    EXPECT_TRUE(printer_.Get() && SetDefaultPrinterA(name_.c_str()));
}

FilePrinter::~FilePrinter()
{
    // Needs the handle still open, as it is until printer_ is destroyed after this body.
    DeletePrinter(printer_);
}

} // namespace ovk::test
