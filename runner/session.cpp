#include "runner/session.h"

#include <exception>

#include "files/program_text.h"
#include "grading/run_presses.h"

namespace zk::runner {

std::string PrepareSession(Simulator& core, const Options& options) {
    // Only a run that steps back afterwards keeps a history.
    core.History().SetEnabled(options.back > 0);
    // Only a run that prints its protocol makes its lines.
    core.protocol.SetEnabled(options.log);
    core.StartUp();
    std::string listing;
    for (const InputFile& f : options.files) {
        switch (f.kind) {
            case FileKind::Mps: core.files.LoadMpsFile(f.path); break;
            case FileKind::Ram: core.files.LoadRamFile(f.path); break;
            case FileKind::ProgramText: {
                // Against the store as the files before it left it.
                std::string text;
                const Assembly assembly = core.files.LoadProgramTextFile(f.path, &text);
                if (!options.listing) break;
                listing += "; " + f.path + "\n";
                for (const std::string& line : ProgramListing(text, assembly)) listing += line + "\n";
                break;
            }
        }
    }
    // After the loads, which drop the marks of their kind.
    for (int row : options.breakRows)
        if (!core.run.Breaks.rows[row]) core.store.ToggleRowBreak(row);
    for (int address : options.breakAddresses)
        if (!core.run.Breaks.addresses[address]) core.ram.ToggleAddressBreak(address);
    ApplyRunSettings(core.run, core.fields, options.run);
    return listing;
}

std::uint64_t StepBack(Simulator& core, const Options& options) {
    std::uint64_t done = 0;
    for (; done < options.back && core.CanStepBack(); ++done) core.run.MeZurueckClick();
    return done;
}

std::vector<FileError> SaveResults(Simulator& core, const Options& options) {
    std::vector<FileError> errors;
    const auto save = [&](void (FileCommands::*saveFile)(const std::string&), const std::string& path) {
        if (path.empty()) return;
        try {
            (core.files.*saveFile)(path);
        } catch (const FileError& e) {
            errors.push_back(e);
        } catch (const std::exception& e) {
            // Anything else that ends a save (no memory, no random source for
            // the temporary name) is still a failed save of that file, and
            // the other save and the final state go on.
            errors.push_back(CannotCreateFile(path, e.what()));
        }
    };
    save(&FileCommands::SaveMpsFile, options.saveMps);
    save(&FileCommands::SaveRamFile, options.saveRam);
    if (!options.saveAsm.empty()) {
        try {
            SaveProgramText(options.saveAsm, core.machine.Ram, core.machine.Mps);
        } catch (const FileError& e) {
            errors.push_back(e);
        } catch (const std::exception& e) {
            errors.push_back(CannotCreateFile(options.saveAsm, e.what()));
        }
    }
    save(&FileCommands::SaveMptFile, options.saveMpt);
    return errors;
}

}  // namespace zk::runner
