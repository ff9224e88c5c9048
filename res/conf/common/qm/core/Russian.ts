<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QObject</name>
    <message>
        <source>Failed to open the folder</source>
        <translation>Не удалось открыть папку</translation>
    </message>
    <message>
        <source>The file is in %1</source>
        <translation>Файл находится в %1</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>Центр сообщений</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Language Options</source>
        <translation>Параметры языка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Отзыв</translation>
    </message>
    <message>
        <source>Not Interested</source>
        <translation>Не интересно</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>* Enter your email address</source>
        <translation>* Введите адрес электронной почты</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Write down your comments, suggestions, and questions here...</source>
        <translation>Напишите здесь свои комментарии, предложения и вопросы...</translation>
    </message>
    <message>
        <source>Attach Log Files</source>
        <translation>Приложить файлы журнала</translation>
    </message>
    <message>
        <source>Submitting</source>
        <translation>Отправка</translation>
    </message>
    <message>
        <source>Submission successful!</source>
        <translation>Отправлено!</translation>
    </message>
    <message>
        <source>We'll be in touch soon. %1</source>
        <translation>Мы скоро свяжемся с вами. %1</translation>
    </message>
    <message>
        <source>Submit another?</source>
        <translation>Отправить ещё?</translation>
    </message>
    <message>
        <source>Submission failed!</source>
        <translation>Не удалось отправить!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>повторите попытку</translation>
    </message>
    <message>
        <source>Network error, %1 later</source>
        <translation>Ошибка сети, %1 позже</translation>
    </message>
    <message>
        <source>Something went wrong, please %1</source>
        <translation>Что-то пошло не так, %1</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build: it has no mail account configured.</source>
        <translation>Эта сборка не может отправлять отзывы: учётная запись почты не настроена.</translation>
    </message>
    <message>
        <source>Please detail any issues you may have encountered. This will assist in accelerating the problem-solving process.</source>
        <translation>Подробно опишите возникшие проблемы. Это поможет быстрее их решить.</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Нет сообщений</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build.</source>
        <translation>Из этой сборки нельзя отправить отзыв.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Оценить</translation>
    </message>
    <message>
        <source>Thank you for using %1.</source>
        <translation>Спасибо, что используете %1.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Checking for updates, please wait...</source>
        <translation>Идёт проверка обновлений, подождите...</translation>
    </message>
    <message>
        <source>You&apos;re now running the latest version</source>
        <translation>У вас установлена последняя версия</translation>
    </message>
    <message>
        <source>Failed to detect, please check your network</source>
        <translation>Не удалось проверить, проверьте подключение к сети</translation>
    </message>
    <message>
        <source>Note: You can also visit %1 to download the latest version</source>
        <translation>Примечание: последнюю версию также можно скачать %1</translation>
    </message>
    <message>
        <source>here</source>
        <translation>здесь</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Выйти из программы</translation>
    </message>
    <message>
        <source>Update failed, please try again</source>
        <translation>Не удалось обновить, попробуйте ещё раз</translation>
    </message>
    <message>
        <source>No update service is configured in this build, so updates cannot be checked here.</source>
        <translation>В этой сборке не настроена служба обновлений, поэтому проверить обновления здесь нельзя.</translation>
    </message>
    <message>
        <source>The update was downloaded and verified. Its folder is now open: install the package, then start %1 again.</source>
        <translation>Обновление загружено и проверено. Его папка открыта: установите пакет, затем снова запустите %1.</translation>
    </message>
    <message>
        <source>This update cannot be verified, so it was not downloaded. Please download it from the website.</source>
        <translation>Это обновление невозможно проверить, поэтому оно не было загружено. Скачайте его с веб-сайта.</translation>
    </message>
    <message>
        <source>The downloaded update did not match the published package and was deleted. Please try again.</source>
        <translation>Загруженное обновление не совпало с опубликованным пакетом и было удалено. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Loading failed</source>
        <translation>Не удалось загрузить</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>Отметить все как прочитанные</translation>
    </message>
    <message>
        <source>The update was downloaded and verified, but its folder could not be opened. The package is in %1: install it, then start %2 again.</source>
        <translation>Обновление загружено и проверено, но открыть его папку не удалось. Пакет находится в %1: установите его, затем перезапустите %2.</translation>
    </message>
    <message>
        <source>We&apos;ll be in touch soon, but the log files could not be attached. %1</source>
        <translation>Мы скоро свяжемся с вами, но файлы журнала прикрепить не удалось. %1</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>Не удалось открыть страницу загрузки.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>Не удалось открыть ссылку</translation>
    </message>
</context>
</TS>
