<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: tarnvel [OPTION]... [FILE | DIRECTORY]</source>
        <translation>Použití: tarnvel [PŘEPÍNAČ]... [SOUBOR | SLOŽKA]</translation>
    </message>
    <message>
        <source>Shows ZX Spectrum screen files as the machine drew them: the bitmap in grey
on black, then the colours, cell by cell.

With a FILE (a path, or a file:// address), shows that file; with a
DIRECTORY, opens the navigator there; with neither, opens the navigator in
the working directory.

      --help     display this help and exit
      --version  output version information and exit
      --         take every argument after it as a name, even one that
                 starts with &apos;-&apos;

Qt&apos;s standard options, such as -platform or -style, are taken too.
</source>
        <translation>Zobrazuje soubory obrazovek ZX Spectra tak, jak je kreslil počítač: bitmapu
šedě na černé, pak barvy, pole po poli.

S argumentem SOUBOR (cesta nebo adresa file://) zobrazí tento soubor, s
argumentem SLOŽKA v ní otevře navigátor, bez argumentu otevře navigátor v
pracovním adresáři.

      --help     vypíše tuto nápovědu a skončí
      --version  vypíše informace o verzi a skončí
      --         všechny další argumenty bere jako názvy, i když začínají
                 znakem „-“

Přijímá také standardní přepínače Qt, například -platform nebo -style.
</translation>
    </message>
    <message>
        <source>tarnvel: unrecognised option &apos;%1&apos;</source>
        <translation>tarnvel: nerozpoznaný přepínač „%1“</translation>
    </message>
    <message>
        <source>tarnvel: one file or directory at a time: &apos;%1&apos; is one too many</source>
        <translation>tarnvel: vždy jen jeden soubor nebo složka: „%1“ je navíc</translation>
    </message>
    <message>
        <source>Try &apos;tarnvel --help&apos; for more information.</source>
        <translation>Více informací získáte příkazem „tarnvel --help“.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Run-time error &apos;%1&apos;:</source>
        <translation>Chyba za běhu &apos;%1&apos;:</translation>
    </message>
</context>
<context>
    <name>RunTimeError</name>
    <message>
        <source>No such folder</source>
        <translation>Složka neexistuje</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Není běžný soubor</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nedostatek paměti</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Vnitřní chyba</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Chybný název nebo číslo souboru</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Soubor nenalezen</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>Soubor je již otevřen</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Chyba vstupu/výstupu zařízení</translation>
    </message>
    <message>
        <source>Bad record number</source>
        <translation>Chybné číslo záznamu</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Příliš mnoho souborů</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Zařízení není k dispozici</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Chyba přístupu k cestě nebo souboru</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Cesta nenalezena</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Chyba definovaná aplikací nebo objektem</translation>
    </message>
    <message>
        <source>The computer ran out of memory: close other programs and try again.</source>
        <translation>Počítači došla paměť: zavřete jiné programy a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The file&apos;s name cannot be used as it is: rename the file or move it to a shorter path.</source>
        <translation>Název souboru nelze použít tak, jak je: soubor přejmenujte nebo jej přesuňte do kratší cesty.</translation>
    </message>
    <message>
        <source>The file no longer exists: it may have been moved, renamed or deleted, so choose another.</source>
        <translation>Soubor už neexistuje: mohl být přesunut, přejmenován nebo smazán. Vyberte jiný.</translation>
    </message>
    <message>
        <source>The disk could not be read: check that it is still connected and not damaged, then try again.</source>
        <translation>Disk nelze přečíst: zkontrolujte, zda je stále připojen a není poškozen, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Too many files are open on this computer: close some programs and try again.</source>
        <translation>V tomto počítači je otevřeno příliš mnoho souborů: zavřete některé programy a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The drive is not available: check that it is connected or inserted, then choose it again.</source>
        <translation>Jednotka není k dispozici: zkontrolujte, zda je připojena nebo vložena, a pak ji vyberte znovu.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to open this folder: ask its owner for access, or choose another.</source>
        <translation>Tuto složku nemáte oprávnění otevřít: požádejte jejího vlastníka o přístup nebo vyberte jinou.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read this file: ask its owner for access, or copy it to a place where you can.</source>
        <translation>Tento soubor nemáte oprávnění číst: požádejte jeho vlastníka o přístup nebo jej zkopírujte tam, kde jej číst můžete.</translation>
    </message>
    <message>
        <source>The folder no longer exists: it may have been moved, renamed or deleted, so choose another.</source>
        <translation>Složka už neexistuje: mohla být přesunuta, přejmenována nebo smazána. Vyberte jinou.</translation>
    </message>
    <message>
        <source>This is not a screen file but a device, a pipe or a socket: choose a file instead.</source>
        <translation>Toto není soubor obrazovky, ale zařízení, roura nebo soket: vyberte místo toho soubor.</translation>
    </message>
    <message>
        <source>This is a folder, not a screen file: open it in the folder list instead.</source>
        <translation>Toto je složka, ne soubor obrazovky: otevřete ji v seznamu složek.</translation>
    </message>
    <message>
        <source>This name is a link that leads back to itself, or through too many other links: choose what it should lead to instead.</source>
        <translation>Tento název je odkaz, který vede sám na sebe nebo přes příliš mnoho jiných odkazů: vyberte místo toho to, kam má vést.</translation>
    </message>
    <message>
        <source>The system is using this file and will not let it be read now: try again later, or choose another.</source>
        <translation>Systém tento soubor používá a teď jej nedovolí číst: zkuste to později nebo vyberte jiný.</translation>
    </message>
    <message>
        <source>The file changed while it was being opened: choose it again.</source>
        <translation>Soubor se během otevírání změnil: vyberte jej znovu.</translation>
    </message>
    <message>
        <source>The system will not open this for reading: choose another file.</source>
        <translation>Systém toto neotevře pro čtení: vyberte jiný soubor.</translation>
    </message>
    <message>
        <source>Something went wrong inside Tarnvel itself: please start it again.</source>
        <translation>V samotném programu Tarnvel se něco pokazilo: spusťte jej prosím znovu.</translation>
    </message>
</context>
<context>
    <name>ShownScreen</name>
    <message>
        <source>Screen %1 of %2 in this folder.</source>
        <translation>Obrazovka %1 z %2 v této složce.</translation>
    </message>
    <message>
        <source>Shorter than a screen: %1 of its %2 bytes; the rest is shown as white paper.</source>
        <translation>Kratší než obrazovka: %1 z jejích %2 bajtů; zbytek je zobrazen jako bílé pozadí.</translation>
    </message>
    <message>
        <source>Longer than a screen: %1 bytes, of which the first %2 are shown.</source>
        <translation>Delší než obrazovka: %1 bajtů, z nichž se zobrazuje prvních %2.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Picture</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>No screen shown yet. Choose one in the navigator.</source>
        <translation>Zatím není zobrazena žádná obrazovka. Vyberte ji v navigátoru.</translation>
    </message>
    <message>
        <source>Choose a drive, a folder and a screen file to show.</source>
        <translation>Vyberte jednotku, složku a soubor obrazovky, který chcete zobrazit.</translation>
    </message>
    <message>
        <source>Being drawn: %1</source>
        <translation>Kreslí se: %1</translation>
    </message>
    <message>
        <source>Shows %1</source>
        <translation>Zobrazeno: %1</translation>
    </message>
    <message>
        <source>Shows %1 as far as it could be read</source>
        <translation>Zobrazeno, nakolik bylo možné přečíst: %1</translation>
    </message>
    <message>
        <source>Tarnvel opens only files on this computer, and this address points elsewhere: download or save the file to a folder on this computer, then open it from there.</source>
        <translation>Tarnvel otevírá jen soubory v tomto počítači a tato adresa ukazuje jinam: stáhněte nebo uložte soubor do složky v tomto počítači a otevřete ho odtamtud.</translation>
    </message>
    <message>
        <source>Waiting for %1 to be read</source>
        <translation>Čeká se na načtení souboru %1</translation>
    </message>
</context>
<context>
    <name>platform::DirListBox</name>
    <message>
        <source>Folders</source>
        <translation>Složky</translation>
    </message>
    <message>
        <source>The path down to the current folder, then its subfolders. Double-click a folder or press Enter to open it.</source>
        <translation>Cesta k aktuální složce a pod ní její podsložky. Složku otevřete dvojitým kliknutím nebo klávesou Enter.</translation>
    </message>
</context>
<context>
    <name>platform::DirectoryChainModel</name>
    <message>
        <source>Level %1</source>
        <translation>Úroveň %1</translation>
    </message>
</context>
<context>
    <name>platform::DriveListBox</name>
    <message>
        <source>Drives</source>
        <translation>Jednotky</translation>
    </message>
    <message>
        <source>The drive whose folders are listed.</source>
        <translation>Jednotka, jejíž složky jsou vypsány.</translation>
    </message>
</context>
<context>
    <name>platform::FileListBox</name>
    <message>
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>The files of the current folder. Choosing one shows it.</source>
        <translation>Soubory aktuální složky. Vybraný soubor se hned zobrazí.</translation>
    </message>
    <message>
        <source>Reading the folder…</source>
        <translation>Načítá se složka…</translation>
    </message>
</context>
</TS>
