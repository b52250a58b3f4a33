// The teacher's own curves in the window (their file format: tests/app): saving, choosing, renaming,
// deleting, passing on and surviving a restart, beside the unchanged built-in library.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QInputDialog>
#include <QRadioButton>
#include <QTimer>

#include "desktop/window/curve_list_item.h"
#include "desktop/files/own_curve_file.h"
#include "desktop/window/window_dialogs.h"
#include "scene_fixture.h"

namespace {

constexpr int BuiltInCurves = 203;

class OwnCurvesTest : public SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        file = path("eigene.orbilux-kurven");
        form->OwnCurves->load(file);
    }

    QListWidgetItem* ownItem(const QString& name) const {
        for (QListWidgetItem* item : form->Listbox1->findItems(name, Qt::MatchExactly))
            if (listingEntry(*item).kind == ListingKind::Own) return item;
        return nullptr;
    }

    QString file;
};

TEST_F(OwnCurvesTest, SavedCurveIsListedApartAndChosenLikeABuiltInOne) {
    EXPECT_EQ(form->Listbox1->count(), BuiltInCurves) << "no own curves: the list as it was";
    form->RadioButton2->click();
    type(form->Edit1, "2+COS(3*W)");
    script.texts.push_back(QStringLiteral("Kleeblatt"));  // also a built-in name
    ASSERT_TRUE(form->OwnCurves->saveCurrent());
    EXPECT_TRUE(QFile::exists(file));

    EXPECT_EQ(form->Listbox1->count(), BuiltInCurves + 3);
    EXPECT_EQ(form->Listbox1->item(0)->text(), "Eigene Kurven");
    EXPECT_EQ(form->Listbox1->item(1)->text(), "Kleeblatt");
    EXPECT_EQ(form->Listbox1->item(2)->text(), "Mitgelieferte Kurven");
    EXPECT_EQ(form->Listbox1->item(3)->text(), "Abdank-Abakanowicz-Quadratrix");
    EXPECT_FALSE(form->Listbox1->item(0)->flags() & Qt::ItemIsEnabled);
    // Not choosable, yet read: the headings keep a dark colour, not a disabled entry's grey.
    for (const int heading : {0, 2}) {
        const QColor text = form->Listbox1->item(heading)->foreground().color();
        EXPECT_TRUE(form->Listbox1->item(heading)->foreground().style() != Qt::NoBrush);
        EXPECT_LT(text.lightness(), 80) << text.name().toStdString();
    }

    form->RadioButton1->click();
    form->PB5P();
    form->Listbox1->setCurrentItem(ownItem(QStringLiteral("Kleeblatt")));
    form->LB5C();
    EXPECT_TRUE(form->PolarMode);
    EXPECT_EQ(form->Edit1->text(), "2+COS(3*W)");
    EXPECT_EQ(form->ComboBox1->currentIndex(), 1) << "no P: the radius is animated";

    choose(QStringLiteral("Kleeblatt"));  // the built-in one of the same name
    EXPECT_NE(form->Edit1->text(), "2+COS(3*W)");
}

TEST_F(OwnCurvesTest, TheNameOfferedIsThatOfTheCurveShown) {
    script.texts = {QStringLiteral("Kardioide"), QStringLiteral("Kardioide 2"),
                    QStringLiteral("Eigene")};
    choose(QStringLiteral("Kardioide"));
    ASSERT_TRUE(form->OwnCurves->saveCurrent());
    choose(QStringLiteral("Kardioide"));
    ASSERT_TRUE(form->OwnCurves->saveCurrent());
    type(form->Edit1, "COS(K)");  // typed formulas come from no entry
    form->PB5P();
    ASSERT_TRUE(form->OwnCurves->saveCurrent());
    EXPECT_EQ(script.offered, QStringList({"Kardioide", "Kardioide 2", ""}));
}

// Qt's own size for the name dialog cut its title ("Als eig…chern") and a longer name.
TEST_F(OwnCurvesTest, TheNameDialogShowsItsTitleWhole) {
    const WindowDialogs dialogs = qtDialogs(*form);
    const QString title = QStringLiteral("Als eigene Kurve speichern");
    QSize size;
    QString offered;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        size = dialog->size();
        offered = dialog->textValue();
        dialog->reject();
    });
    EXPECT_FALSE(dialogs.askText(title, QStringLiteral("Name der Kurve:"), "Kardioide"));
    EXPECT_EQ(offered, "Kardioide");
    EXPECT_GE(size.width(), QFontMetrics(QApplication::font()).horizontalAdvance(title) + 100);
    EXPECT_GE(size.width(), 300);
}

TEST_F(OwnCurvesTest, RenameDeleteExportImportAndARestart) {
    const char* const saves[][3] = {
        {"K", "", "Abdank-Abakanowicz-Quadratrix"},  // empty: refused; a built-in name is fine
        {"-K", "Abdank-Abakanowicz-Quadratrix", "Fallende"},  // taken: asked again
        {"2*K", "Gerade Linie", nullptr},
    };
    for (const auto& save : saves) {
        type(form->Edit1, save[0]);
        for (const char* name : {save[1], save[2]})
            if (name) script.texts.push_back(QString::fromUtf8(name));
        ASSERT_TRUE(form->OwnCurves->saveCurrent());
    }
    ASSERT_EQ(script.warnings.size(), 2);
    EXPECT_TRUE(script.warnings[0].contains("der Name ist leer"));
    EXPECT_TRUE(script.warnings[1].contains(
        "es gibt schon eine eigene Kurve „Abdank-Abakanowicz-Quadratrix“"));
    ASSERT_EQ(form->OwnCurves->curves().size(), 3u);

    form->Listbox1->setCurrentItem(ownItem(QStringLiteral("Fallende")));
    EXPECT_TRUE(form->OwnCurves->ActionRename->isEnabled());
    script.texts.push_back(QStringLiteral("Fallende Gerade"));
    ASSERT_TRUE(form->OwnCurves->renameChosen());
    EXPECT_NE(ownItem(QStringLiteral("Fallende Gerade")), nullptr);
    EXPECT_EQ(ownItem(QStringLiteral("Fallende")), nullptr);

    script.files.push_back(path("weitergeben.orbilux-kurven"));
    ASSERT_TRUE(form->OwnCurves->exportAll());

    form->Listbox1->setCurrentItem(ownItem(QStringLiteral("Gerade Linie")));
    script.confirms.push_back(false);
    EXPECT_FALSE(form->OwnCurves->deleteChosen());
    script.confirms.push_back(true);
    ASSERT_TRUE(form->OwnCurves->deleteChosen());
    ASSERT_EQ(form->OwnCurves->curves().size(), 2u);

    // A restart: a new window reads what the first one kept.
    const std::vector<OwnCurve> kept = form->OwnCurves->curves();
    form.reset();
    form = std::make_unique<TForm1>();
    form->useGraph(graph.get());
    script.install(*form);
    form->OwnCurves->load(file);
    EXPECT_EQ(form->OwnCurves->curves(), kept);
    EXPECT_EQ(form->Listbox1->count(), BuiltInCurves + 2 + 2);

    // Importing the exported collection brings the deleted curve back; the others are there.
    ASSERT_TRUE(form->OwnCurves->importFrom(path("weitergeben.orbilux-kurven")));
    EXPECT_EQ(form->OwnCurves->curves().size(), 3u);
    EXPECT_NE(ownItem(QStringLiteral("Gerade Linie")), nullptr);
    // The same names with other formulas arrive numbered.
    ASSERT_TRUE(writeOwnCurvesFile(path("andere.orbilux-kurven"), {{"Gerade Linie", true, "W", ""}})
                    .isEmpty());
    ASSERT_TRUE(form->OwnCurves->importFrom(path("andere.orbilux-kurven")));
    EXPECT_NE(ownItem(QStringLiteral("Gerade Linie (2)")), nullptr);
    EXPECT_TRUE(script.warnings.size() == 2);
}

// The list is refilled from the app layer's listing whenever the own curves change: the search
// typed still applies to every entry, new ones too, and the keyboard's place stays on its entry.
TEST_F(OwnCurvesTest, ASavedCurveJoinsTheListAsTheSearchHasIt) {
    choose(QStringLiteral("Kardioide"));
    form->LibrarySearch->setText(QStringLiteral("kardio"));
    type(form->Edit1, "SIN(2*K)");
    script.texts.push_back(QStringLiteral("Herz"));
    ASSERT_TRUE(form->OwnCurves->saveCurrent());
    const QListWidgetItem* saved = ownItem(QStringLiteral("Herz"));
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->isHidden()) << "the search does not match it";
    for (int row = 0; row < form->Listbox1->count(); ++row) {
        const QListWidgetItem* item = form->Listbox1->item(row);
        SCOPED_TRACE(item->text().toStdString());
        EXPECT_EQ(item->isHidden(), !item->text().contains(QStringLiteral("Kardioide")));
    }
    form->LibrarySearch->clear();
    EXPECT_FALSE(saved->isHidden());

    // Taking in more curves refills the list; the entry with the keyboard's place keeps it.
    form->Listbox1->setCurrentItem(
        form->Listbox1->findItems(QStringLiteral("Astroide"), Qt::MatchExactly)[0]);
    ASSERT_TRUE(
        writeOwnCurvesFile(path("mehr.orbilux-kurven"), {{"Blatt", true, "W", ""}}).isEmpty());
    ASSERT_TRUE(form->OwnCurves->importFrom(path("mehr.orbilux-kurven")));
    ASSERT_NE(ownItem(QStringLiteral("Blatt")), nullptr);
    ASSERT_NE(form->Listbox1->currentItem(), nullptr);
    EXPECT_EQ(form->Listbox1->currentItem()->text(), "Astroide");
    EXPECT_EQ(listingEntry(*form->Listbox1->currentItem()).kind, ListingKind::Library);
    // A deleted curve takes the place along.
    form->Listbox1->setCurrentItem(ownItem(QStringLiteral("Herz")));
    script.confirms.push_back(true);
    ASSERT_TRUE(form->OwnCurves->deleteChosen());
    EXPECT_EQ(ownItem(QStringLiteral("Herz")), nullptr);
    EXPECT_EQ(form->Listbox1->currentItem(), nullptr);
}

TEST_F(OwnCurvesTest, AnUnreadableFileIsSetAsideNeverOverwrittenAndReportedOnce) {
    const QByteArray damaged = "{\"format\": \"orbilux-kurven\", \"version\": 1, \"curves\": [";
    {
        QFile broken(file);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write(damaged);
    }
    form->OwnCurves->load(file);
    ASSERT_EQ(script.warnings.size(), 1);
    EXPECT_TRUE(script.warnings[0].contains("„eigene.orbilux-kurven“ kann nicht gelesen werden"));
    EXPECT_TRUE(script.warnings[0].contains("beiseitegelegt"));
    EXPECT_TRUE(script.warnings[0].contains("eingebauten Kurvenbibliothek"));
    EXPECT_EQ(form->Listbox1->count(), BuiltInCurves);
    EXPECT_FALSE(QFile::exists(file));
    const QStringList aside =
        QDir(dir.path()).entryList({QStringLiteral("eigene.orbilux-kurven.unlesbar-*")});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(dir.filePath(aside[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);

    // A new curve starts a new file; the one set aside stays as it is.
    script.texts.push_back(QStringLiteral("Neu"));
    ASSERT_TRUE(form->OwnCurves->saveCurrent());
    EXPECT_EQ(script.warnings.size(), 1);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.unlesbar-*")}).size(), 1);

    // Damaged again: set aside under another name, the first one untouched.
    {
        QFile broken(file);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("kaputt");
    }
    form->OwnCurves->load(file);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.unlesbar-*")}).size(), 2);
    EXPECT_EQ(kept.size(), damaged.size());
}

}  // namespace
