// The program's settings: every remembered value in one file, values from the files of earlier
// versions carried over, and the folder the file dialogs start in. The test run's config and
// data folders are temporary (window_main_test.cpp).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

#include "desktop/files/dialog_folder.h"
#include "desktop/files/language.h"
#include "desktop/files/own_curve_file.h"
#include "desktop/files/settings.h"
#include "desktop/files/view_settings.h"
#include "desktop/window/window_dialogs.h"
#include "scene_fixture.h"

namespace {

std::string text(const QString& s) { return s.toStdString(); }

QString configFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// Every test starts and ends without settings, the old files included.
class SettingsTest : public SceneWindowTest {
protected:
    // The old settings are removed before the base fixture builds the window, so the window reads
    // no remembered values; TearDown removes them after the window is gone, so anything written
    // while it closes is removed too.
    void SetUp() override {
        removeSettings();
        SceneWindowTest::SetUp();
    }
    void TearDown() override {
        SceneWindowTest::TearDown();
        removeSettings();
    }
    // Clears the three places a value can lie: the program's own folder, the folder the old
    // language file is written to, and QtProject.conf, which the file dialog test checks never
    // appears.
    static void removeSettings() {
        QDir(configFolder() + "/Orbilux").removeRecursively();
        QDir(configFolder() + "/Unknown Organization").removeRecursively();
        QFile::remove(configFolder() + "/QtProject.conf");
    }
};

TEST_F(SettingsTest, LanguageViewSwitchesAndLastScenesShareOneFile) {
    saveLanguage(Language::English);
    ViewSettings view;
    view.presentation = true;
    view.antialias = true;
    rememberViewSettings(view);
    script.files.push_back(path("kreis.orbilux"));
    ASSERT_TRUE(form->Document->saveAs());

    // All four kinds of value (language, two view switches, the recent scene written by saveAs)
    // must land in this one INI file.
    const QString file = configFolder() + "/Orbilux/Orbilux.conf";
    EXPECT_EQ(text(programSettings().fileName()), text(file));
    const QSettings onDisk(file, QSettings::IniFormat);
    EXPECT_EQ(onDisk.value("Sprache").toString(), "en");
    EXPECT_TRUE(onDisk.value("Ansicht/Praesentation").toBool());
    EXPECT_TRUE(onDisk.value("Ansicht/GlatteLinien").toBool());
    EXPECT_EQ(onDisk.value("recentScenes").toStringList(), QStringList{path("kreis.orbilux")});
    // Only the program's folder may exist in the config folder, and only one file inside it, so no
    // second settings file was written along the way.
    EXPECT_EQ(QDir(configFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"Orbilux"});
    EXPECT_EQ(QDir(configFolder() + "/Orbilux").entryList(QDir::Files),
              QStringList{"Orbilux.conf"});

    EXPECT_EQ(savedLanguage(), Language::English);
    const ViewSettings readBack = rememberedViewSettings();
    EXPECT_TRUE(readBack.presentation);
    EXPECT_TRUE(readBack.antialias);
    // Writing German after English and reading German back shows that a later save replaces the
    // value rather than keeping the first one.
    saveLanguage(Language::German);
    EXPECT_EQ(savedLanguage(), Language::German);
}

TEST_F(SettingsTest, OldFilesAreCarriedOverWithoutReplacingNewerValues) {
    // The scene list and a view switch are written through a QSettings built from organisation and
    // application name, and the language through a native-format file in the other folder, before
    // carryOverOldSettings reads them.
    QSettings oldScenes(QSettings::IniFormat, QSettings::UserScope, "Orbilux", "Orbilux");
    oldScenes.setValue("recentScenes", QStringList{"/alt/a.orbilux", "/alt/b.orbilux"});
    oldScenes.setValue("Ansicht/Praesentation", true);
    oldScenes.sync();
    QSettings oldLanguage(configFolder() + "/Unknown Organization/Orbilux.conf",
                          QSettings::NativeFormat);
    oldLanguage.setValue("Sprache", "en");
    oldLanguage.sync();
    programSettings().setValue("Ansicht/Praesentation", false);  // switched off since

    carryOverOldSettings();
    EXPECT_EQ(form->Document->recentFiles(), (QStringList{"/alt/a.orbilux", "/alt/b.orbilux"}));
    EXPECT_EQ(savedLanguage(), Language::English);
    EXPECT_FALSE(rememberedViewSettings().presentation);

    // Once carried over, what the program writes is kept, whatever the old files say.
    saveLanguage(Language::German);
    // A second carry over must not bring the old "en" back over the German just saved.
    carryOverOldSettings();
    EXPECT_EQ(savedLanguage(), Language::German);
}

TEST_F(SettingsTest, TheFileDialogWritesNoSettingsFileOfItsOwn) {
    // Both the open and the save dialog run once, since either could write Qt's own dialog state
    // file.
    for (const bool saving : {false, true}) {
        SCOPED_TRACE(saving ? "saving" : "opening");
        QTimer closer;  // closes the dialog once it is up, as Esc would
        closer.callOnTimeout([] {
            if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
        });
        // The timer repeats every 20 ms until the dialog is up; ticks before that find no modal
        // widget and do nothing, and the closed dialog returns an empty path.
        closer.start(20);
        EXPECT_TRUE(chooseFile(*form, "Datei", {"PNG-Bild (*.png)"}, "bild.png", saving)
                        .path.isEmpty());
    }
    const QStringList written =
        QDir(configFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Any entry containing QtProject fails the test, and the message lists all entries found.
    EXPECT_TRUE(written.filter(QStringLiteral("QtProject")).isEmpty()) << text(written.join(' '));
}

TEST_F(SettingsTest, OwnCurvesStayInTheirFolderWhateverTheOrganisationName) {
    // The names are set before the path is asked for, so the expected path shows naming does not
    // move the curves file.
    nameApplication();
    EXPECT_EQ(text(ownCurvesPath()),
              text(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                   "/Orbilux/eigene-kurven.orbilux-kurven"));
}

TEST_F(SettingsTest, DialogsStartWhereTheLastSceneWasSavedOrOpened) {
    // With no scene saved or opened yet the dialog folder is this fallback, which must exist and
    // differ from the working folder.
    const QString fallback = dialogFolder();
    EXPECT_TRUE(QFileInfo(fallback).isDir()) << fallback.toStdString();
    EXPECT_NE(text(fallback), text(QDir::currentPath())) << "not the working folder";

    ASSERT_TRUE(QDir(dir.path()).mkpath("unterricht/kreise"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("vorlagen"));
    const QString saved = path("unterricht/kreise/stunde.orbilux");
    script.files.push_back(saved);
    // saveAs takes the path pushed to script.files, so the dialog folder becomes its folder.
    ASSERT_TRUE(form->Document->saveAs());
    EXPECT_EQ(text(dialogFolder()), text(path("unterricht/kreise")));
    // A bare file name is joined to the dialog folder.
    EXPECT_EQ(text(dialogStartPath("orbilux.png")), text(path("unterricht/kreise/orbilux.png")));
    EXPECT_EQ(text(dialogStartPath(path("vorlagen/x.orbilux"))), text(path("vorlagen/x.orbilux")))
        << "a full path is where the dialog starts";

    // A copy in the second folder is opened to show that opening moves the dialog folder as saving
    // does.
    ASSERT_TRUE(QFile::copy(saved, path("vorlagen/vorlage.orbilux")));
    ASSERT_TRUE(form->Document->openFile(path("vorlagen/vorlage.orbilux")));
    EXPECT_EQ(text(dialogFolder()), text(path("vorlagen")));
    EXPECT_EQ(text(programSettings().value("Dialoge/Ordner").toString()), text(path("vorlagen")))
        << "remembered for the next run";

    // A folder gone since (a stick pulled out) is passed over.
    ASSERT_TRUE(QDir(path("vorlagen")).removeRecursively());
    // With the folder removed, dialogFolder falls back to the value read at the start.
    EXPECT_EQ(text(dialogFolder()), text(fallback));
}

}  // namespace
