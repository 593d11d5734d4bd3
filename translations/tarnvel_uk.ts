<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: tarnvel [OPTION]... [FILE | DIRECTORY]</source>
        <translation>Використання: tarnvel [ПАРАМЕТР]... [ФАЙЛ | ТЕКА]</translation>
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
        <translation>Показує файли екранів ZX Spectrum так, як їх малювала машина: спершу растр
сірим по чорному, потім кольори, знакомісце за знакомісцем.

З аргументом ФАЙЛ (шлях або адреса file://) показує цей файл; з аргументом ТЕКА
відкриває в ній навігатор; без аргументу відкриває навігатор у робочому
каталозі.

      --help     показати цю довідку й вийти
      --version  показати відомості про версію й вийти
      --         вважати назвами всі наступні аргументи, навіть якщо вони
                 починаються з «-»

Також приймаються стандартні параметри Qt, як-от -platform або -style.
</translation>
    </message>
    <message>
        <source>tarnvel: unrecognised option &apos;%1&apos;</source>
        <translation>tarnvel: нерозпізнаний параметр «%1»</translation>
    </message>
    <message>
        <source>tarnvel: one file or directory at a time: &apos;%1&apos; is one too many</source>
        <translation>tarnvel: лише один файл або тека за раз: «%1» — зайвий аргумент</translation>
    </message>
    <message>
        <source>Try &apos;tarnvel --help&apos; for more information.</source>
        <translation>Спробуйте «tarnvel --help», щоб дізнатися більше.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Run-time error &apos;%1&apos;:</source>
        <translation>Помилка виконання &apos;%1&apos;:</translation>
    </message>
</context>
<context>
    <name>RunTimeError</name>
    <message>
        <source>No such folder</source>
        <translation>Такої теки немає</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Це не звичайний файл</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостатньо пам’яті</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Внутрішня помилка</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Неправильна назва або номер файлу</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не знайдено</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>Файл уже відкрито</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Помилка введення-виведення пристрою</translation>
    </message>
    <message>
        <source>Bad record number</source>
        <translation>Неправильний номер запису</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Забагато файлів</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Пристрій недоступний</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ заборонено</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Помилка доступу до шляху або файлу</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Шлях не знайдено</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Помилка, визначена програмою або об’єктом</translation>
    </message>
    <message>
        <source>The computer ran out of memory: close other programs and try again.</source>
        <translation>Комп’ютерові забракло пам’яті: закрийте інші програми й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The file&apos;s name cannot be used as it is: rename the file or move it to a shorter path.</source>
        <translation>Назву цього файлу не можна використати як є: перейменуйте файл або перемістіть його туди, де шлях коротший.</translation>
    </message>
    <message>
        <source>The file no longer exists: it may have been moved, renamed or deleted, so choose another.</source>
        <translation>Цього файлу більше немає: можливо, його перемістили, перейменували або вилучили. Виберіть інший.</translation>
    </message>
    <message>
        <source>The disk could not be read: check that it is still connected and not damaged, then try again.</source>
        <translation>Не вдалося прочитати диск: перевірте, чи він досі під’єднаний і не пошкоджений, і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Too many files are open on this computer: close some programs and try again.</source>
        <translation>На комп’ютері відкрито забагато файлів: закрийте деякі програми й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The drive is not available: check that it is connected or inserted, then choose it again.</source>
        <translation>Диск недоступний: перевірте, чи його під’єднано або вставлено, і виберіть його знову.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to open this folder: ask its owner for access, or choose another.</source>
        <translation>Ви не маєте права відкривати цю теку: попросіть доступу в її власника або виберіть іншу.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read this file: ask its owner for access, or copy it to a place where you can.</source>
        <translation>Ви не маєте права читати цей файл: попросіть доступу в його власника або скопіюйте файл туди, де зможете його прочитати.</translation>
    </message>
    <message>
        <source>The folder no longer exists: it may have been moved, renamed or deleted, so choose another.</source>
        <translation>Цієї теки більше немає: можливо, її перемістили, перейменували або вилучили. Виберіть іншу.</translation>
    </message>
    <message>
        <source>This is not a screen file but a device, a pipe or a socket: choose a file instead.</source>
        <translation>Це не файл екрана, а пристрій, канал або сокет: виберіть файл.</translation>
    </message>
    <message>
        <source>This is a folder, not a screen file: open it in the folder list instead.</source>
        <translation>Це тека, а не файл екрана: відкрийте її у списку тек.</translation>
    </message>
    <message>
        <source>This name is a link that leads back to itself, or through too many other links: choose what it should lead to instead.</source>
        <translation>Це посилання, яке веде саме на себе або через забагато інших посилань: виберіть те, на що воно має вказувати.</translation>
    </message>
    <message>
        <source>The system is using this file and will not let it be read now: try again later, or choose another.</source>
        <translation>Система зараз використовує цей файл і не дає його прочитати: спробуйте пізніше або виберіть інший.</translation>
    </message>
    <message>
        <source>The file changed while it was being opened: choose it again.</source>
        <translation>Файл змінився, поки його відкривали: виберіть його ще раз.</translation>
    </message>
    <message>
        <source>The system will not open this for reading: choose another file.</source>
        <translation>Система не відкриває це для читання: виберіть інший файл.</translation>
    </message>
    <message>
        <source>Something went wrong inside Tarnvel itself: please start it again.</source>
        <translation>У самій програмі Tarnvel щось пішло не так: запустіть її знову.</translation>
    </message>
</context>
<context>
    <name>ShownScreen</name>
    <message>
        <source>Screen %1 of %2 in this folder.</source>
        <translation>Екран %1 з %2 у цій теці.</translation>
    </message>
    <message>
        <source>Shorter than a screen: %1 of its %2 bytes; the rest is shown as white paper.</source>
        <translation>Коротший за екран: %1 з %2 байтів; решту показано білим тлом.</translation>
    </message>
    <message>
        <source>Longer than a screen: %1 bytes, of which the first %2 are shown.</source>
        <translation>Довший за екран: %1 байтів, показано перші %2.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Picture</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>No screen shown yet. Choose one in the navigator.</source>
        <translation>Екран ще не показано. Виберіть його в навігаторі.</translation>
    </message>
    <message>
        <source>Choose a drive, a folder and a screen file to show.</source>
        <translation>Виберіть диск, теку й файл екрана, який треба показати.</translation>
    </message>
    <message>
        <source>Being drawn: %1</source>
        <translation>Малюється: %1</translation>
    </message>
    <message>
        <source>Shows %1</source>
        <translation>Показано: %1</translation>
    </message>
    <message>
        <source>Shows %1 as far as it could be read</source>
        <translation>Показано, наскільки вдалося прочитати: %1</translation>
    </message>
    <message>
        <source>Tarnvel opens only files on this computer, and this address points elsewhere: download or save the file to a folder on this computer, then open it from there.</source>
        <translation>Tarnvel відкриває лише файли на цьому комп’ютері, а ця адреса вказує в інше місце: завантажте або збережіть файл у теку на цьому комп’ютері й відкрийте його звідти.</translation>
    </message>
    <message>
        <source>Waiting for %1 to be read</source>
        <translation>Очікування читання файлу %1</translation>
    </message>
</context>
<context>
    <name>platform::DirListBox</name>
    <message>
        <source>Folders</source>
        <translation>Теки</translation>
    </message>
    <message>
        <source>The path down to the current folder, then its subfolders. Double-click a folder or press Enter to open it.</source>
        <translation>Шлях до поточної теки, а під ним її підтеки. Щоб відкрити теку, двічі клацніть на ній або натисніть Enter.</translation>
    </message>
</context>
<context>
    <name>platform::DirectoryChainModel</name>
    <message>
        <source>Level %1</source>
        <translation>Рівень %1</translation>
    </message>
</context>
<context>
    <name>platform::DriveListBox</name>
    <message>
        <source>Drives</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>The drive whose folders are listed.</source>
        <translation>Диск, теки якого показано у списку.</translation>
    </message>
</context>
<context>
    <name>platform::FileListBox</name>
    <message>
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message>
        <source>The files of the current folder. Choosing one shows it.</source>
        <translation>Файли поточної теки. Вибраний файл одразу показується.</translation>
    </message>
    <message>
        <source>Reading the folder…</source>
        <translation>Читання теки…</translation>
    </message>
</context>
</TS>
