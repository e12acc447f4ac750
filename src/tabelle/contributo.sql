-- SPDX-License-Identifier: LicenseRef-Proprietary
-- The court filing fee (contributo unificato, art. 13 D.P.R. 30 maggio 2002
-- n. 115) as in force from 25 June 2014, after art. 53 D.L. 24 giugno 2014
-- n. 90: civil proceedings, enforcement, bankruptcy, labour, tax and
-- administrative courts.
--
-- contributo: one row per value bracket of a class and detail; valoremax
-- 2000000000 is an open upper bound, valoremin = valoremax = 0 a value that
-- does not matter or cannot be determined; contributo 0 is an exemption.
-- variazioni: the increases and reductions the user ticks, applied in id
-- order (aumento is a fraction of the fee).
--
-- Sources, each row checked against both of its sources:
--  [A] Rivista delle Cancellerie, "Importi del contributo unificato" (as
--      amended by D.L. 90/2014):
--      http://www.rivistadellecancellerie.it/Rivista/Prontuario/contributounificato.html
--      civil brackets, indeterminable value before the justice of the peace
--      (237) and the other courts (518), value not declared (1686).
--  [B] Studio Scicchitano, "Spese giustizia, aumenta il contributo unificato"
--      (June 2014): https://www.studioscicchitano.it/2014/06/spese-giustizia-aumenta-il-contributo-unificato/
--      civil brackets, indeterminable value (518), appeal +1/2 and cassation
--      x2, separation and divorce (43, 98), enforcement (43, 139, 278, 168),
--      timely proof of debt in bankruptcy exempt.
--  [C] Studio legale Sola, "Tabella contributo unificato 2014" (D.L. 90/2014
--      art. 53): https://studiolegalesola.com/tabella-contributo-unificato/
--      first instance, appeal and cassation amounts by bracket (appeal = 1.5x,
--      cassation = 2x the first-instance amount).
--  [D] Studio Poerio, "Contributo unificato": https://studiopoerio.it/contributo-unificato
--      half for special proceedings (injunction, technical appraisal,
--      eviction, possessory and interim), separation and divorce (43, 98),
--      voluntary jurisdiction (98), enforcement (139, 278, 168).
--  [E] D.P.R. 115/2002 art. 9 c. 1-bis and art. 13 c. 1-3 (text at
--      https://www.professionegiustizia.it/documenti/doc/testo_unico_spese_giustizia_contributo_unificato
--      and, in its 2010 wording, https://www.civile.it/procedura/visual.php?num=75198):
--      labour, public employment and social security cases of parties above
--      the income limit pay lett. a) (social security) or half (labour); the
--      other enforcement proceedings pay half the real-estate amount.
--  [F] Tax courts (art. 13 c. 6-quater): Eutekne, "La quantificazione del
--      contributo unificato sugli atti giudiziari":
--      https://www.ecnews.it/fiscale/accertamento-e-contenzioso/contenzioso/la-quantificazione-del-contributo-unificato-sugli-atti-giudiziari
--      and ProfessioneGiustizia, "Contributo unificato - tributario":
--      https://www.professionegiustizia.it/documenti/tabelle/contributo-unificato/tributario/
--      - the six brackets and 120 for an indeterminable value.
--  [G] The increase by half when the lawyer's PEC address or fax number or
--      the party's tax code is missing (art. 13 c. 3-bis): Iapicca, "Tabella
--      contributo unificato" (updated to D.L. 90/2014):
--      https://www.iapicca.com/tabella-contributo-unificato-atti-giudiziari-aggiornato-alla-legge-di-stabilita-2013/
--      and [F] (ProfessioneGiustizia).
--  [H] Camera Amministrativa della Campania, "Contributo unificato TAR -
--      CdS": https://www.cameraamministrativacampania.com/servizi-per-gli-utenti/servizi-per-l-avvocatura/contributo-unificato-tar-cds/
--      - the administrative courts (art. 13 c. 6-bis): 650 ordinary,
--      300 access, silence, citizenship, residence and compliance, 325 public
--      employment, 1.800 the shortened rite, public procurement 2.000 up to
--      200.000, 4.000 up to 1.000.000, 6.000 above, 650 the extraordinary
--      appeal to the President; an appeal to the Consiglio di Stato pays half
--      more (the +50 % of variation 1).
--  [I] "Contributo unificato" (civil fees with the specialised business
--      sections beside them): http://docplayer.it/33598409-Processi-esecutivi-esecuzione-immobiliare-altri-processi-esecutivi-valore-da-0-a-00-18-50-valore-da-a-5.html
--      - the "Sezioni specializzate ex D.lgs 168/2003 (tribunale delle
--      imprese)" pay twice the ordinary fee (art. 13 c. 1-bis), e.g. 900 for
--      the indeterminable 450 of its (earlier) amounts.
-- The rows added for bankruptcy, the administrative courts and the business
-- sections were transcribed from the project's reference of the 2014 fees
-- and compared with [H] and [I]; none disagrees. The reference files them
-- under "Procedure concorsuali" and "Amministrativo (TAR)": here the
-- bankruptcy procedure stands beside the proof of debt in "Civile -
-- Fallimento", and the administrative rows, which serve the Consiglio di
-- Stato too, in "Giustizia amministrativa" beside "Giustizia tributaria".
--
-- Rows by source: civil brackets [A][B][C]; indeterminable [A][B];
-- justice of the peace indeterminable [A][C: same 237 bracket]; value not
-- declared [A][E: the highest bracket]; separation and divorce [B][D];
-- voluntary jurisdiction [D][E]; enforcement [B][D]; small movable
-- enforcement 43 [B][E]; proof of debt exempt [B] only; labour and social
-- security [E] with the amounts of [A][B] (labour halved: 21,50 ... 843,
-- 259 indeterminable); variations +50 % appeal [B][C], x2 cassation [B][C],
-- -50 % special proceedings [D][E]; tax courts [F], both pages; +50 %
-- missing PEC, fax or tax code [G]; administrative courts [H]; x2 business
-- sections [I].
-- Not confirmed twice: the exemption of the timely proof of debt ([B] only);
-- the bankruptcy procedure fee of 851 (art. 13 c. 5: the earlier 740
-- raised by D.L. 90/2014; not found printed in a second source).
CREATE TABLE contributo (
  id INTEGER PRIMARY KEY,
  classe VARCHAR(100),
  dettaglio VARCHAR(200),
  valoremin DOUBLE,
  valoremax DOUBLE,
  contributo DOUBLE,
  tipofase VARCHAR(50),
  autorita VARCHAR(50)
);

CREATE TABLE variazioni (
  id INTEGER PRIMARY KEY,
  descrizione VARCHAR(200),
  aumento DOUBLE
);

BEGIN;
--                                                                                                      min         max           fee
INSERT INTO contributo VALUES (1,  'Civile - Cognizione', 'Tribunale e Corte d''Appello',                      0.00,       1100.00,      43.00, NULL, NULL);
INSERT INTO contributo VALUES (2,  'Civile - Cognizione', 'Tribunale e Corte d''Appello',                   1100.01,       5200.00,      98.00, NULL, NULL);
INSERT INTO contributo VALUES (3,  'Civile - Cognizione', 'Tribunale e Corte d''Appello',                   5200.01,      26000.00,     237.00, NULL, NULL);
INSERT INTO contributo VALUES (4,  'Civile - Cognizione', 'Tribunale e Corte d''Appello',                  26000.01,      52000.00,     518.00, NULL, NULL);
INSERT INTO contributo VALUES (5,  'Civile - Cognizione', 'Tribunale e Corte d''Appello',                  52000.01,     260000.00,     759.00, NULL, NULL);
INSERT INTO contributo VALUES (6,  'Civile - Cognizione', 'Tribunale e Corte d''Appello',                 260000.01,     520000.00,    1214.00, NULL, NULL);
INSERT INTO contributo VALUES (7,  'Civile - Cognizione', 'Tribunale e Corte d''Appello',                 520000.01,  2000000000.00,    1686.00, NULL, NULL);
INSERT INTO contributo VALUES (8,  'Civile - Cognizione', 'Tribunale e Corte d''Appello',                      0.00,          0.00,     518.00, NULL, NULL);
INSERT INTO contributo VALUES (9,  'Civile - Cognizione', 'Giudice di Pace',                                   0.00,       1100.00,      43.00, NULL, NULL);
INSERT INTO contributo VALUES (10, 'Civile - Cognizione', 'Giudice di Pace',                                1100.01,       5200.00,      98.00, NULL, NULL);
INSERT INTO contributo VALUES (11, 'Civile - Cognizione', 'Giudice di Pace',                                5200.01,      26000.00,     237.00, NULL, NULL);
INSERT INTO contributo VALUES (12, 'Civile - Cognizione', 'Giudice di Pace',                                   0.00,          0.00,     237.00, NULL, NULL);
INSERT INTO contributo VALUES (13, 'Civile - Cognizione', 'Valore non dichiarato',                             0.00,          0.00,    1686.00, NULL, NULL);

INSERT INTO contributo VALUES (20, 'Civile - Famiglia', 'Separazione consensuale e divorzio congiunto',        0.00,          0.00,      43.00, NULL, NULL);
INSERT INTO contributo VALUES (21, 'Civile - Famiglia', 'Separazione giudiziale e divorzio',                   0.00,          0.00,      98.00, NULL, NULL);

INSERT INTO contributo VALUES (30, 'Civile - Volontaria giurisdizione', 'Procedimenti di volontaria giurisdizione', 0.00,     0.00,      98.00, NULL, NULL);

INSERT INTO contributo VALUES (40, 'Civile - Esecuzione', 'Esecuzione immobiliare',                            0.00,          0.00,     278.00, NULL, NULL);
-- 43 only "di valore inferiore a euro 2.500" (art. 13 c. 2): 2.500,00 itself pays 139.
INSERT INTO contributo VALUES (41, 'Civile - Esecuzione', 'Esecuzione mobiliare',                              0.00,       2499.99,      43.00, NULL, NULL);
INSERT INTO contributo VALUES (42, 'Civile - Esecuzione', 'Esecuzione mobiliare',                           2500.00,  2000000000.00,     139.00, NULL, NULL);
INSERT INTO contributo VALUES (43, 'Civile - Esecuzione', 'Esecuzione degli obblighi di fare e non fare',      0.00,          0.00,     139.00, NULL, NULL);
INSERT INTO contributo VALUES (44, 'Civile - Esecuzione', 'Opposizione agli atti esecutivi',                   0.00,          0.00,     168.00, NULL, NULL);

INSERT INTO contributo VALUES (50, 'Civile - Fallimento', 'Insinuazione tempestiva al passivo',                0.00,          0.00,       0.00, NULL, NULL);
-- Art. 13 c. 5: the procedure from the declaration to its closing.
INSERT INTO contributo VALUES (51, 'Civile - Fallimento', 'Procedura fallimentare',                            0.00,          0.00,     851.00, NULL, NULL);

INSERT INTO contributo VALUES (60, 'Civile - Lavoro e previdenza', 'Lavoro e pubblico impiego, reddito oltre il limite',       0.00,       1100.00,      21.50, NULL, NULL);
INSERT INTO contributo VALUES (61, 'Civile - Lavoro e previdenza', 'Lavoro e pubblico impiego, reddito oltre il limite',    1100.01,       5200.00,      49.00, NULL, NULL);
INSERT INTO contributo VALUES (62, 'Civile - Lavoro e previdenza', 'Lavoro e pubblico impiego, reddito oltre il limite',    5200.01,      26000.00,     118.50, NULL, NULL);
INSERT INTO contributo VALUES (63, 'Civile - Lavoro e previdenza', 'Lavoro e pubblico impiego, reddito oltre il limite',   26000.01,      52000.00,     259.00, NULL, NULL);
INSERT INTO contributo VALUES (64, 'Civile - Lavoro e previdenza', 'Lavoro e pubblico impiego, reddito oltre il limite',   52000.01,     260000.00,     379.50, NULL, NULL);
INSERT INTO contributo VALUES (65, 'Civile - Lavoro e previdenza', 'Lavoro e pubblico impiego, reddito oltre il limite',  260000.01,     520000.00,     607.00, NULL, NULL);
INSERT INTO contributo VALUES (66, 'Civile - Lavoro e previdenza', 'Lavoro e pubblico impiego, reddito oltre il limite',  520000.01,  2000000000.00,     843.00, NULL, NULL);
INSERT INTO contributo VALUES (67, 'Civile - Lavoro e previdenza', 'Lavoro e pubblico impiego, reddito oltre il limite',       0.00,          0.00,     259.00, NULL, NULL);
INSERT INTO contributo VALUES (68, 'Civile - Lavoro e previdenza', 'Previdenza e assistenza, reddito oltre il limite',         0.00,          0.00,      43.00, NULL, NULL);
INSERT INTO contributo VALUES (69, 'Civile - Lavoro e previdenza', 'Reddito entro il limite',                                  0.00,          0.00,       0.00, NULL, NULL);

INSERT INTO contributo VALUES (80, 'Giustizia tributaria', 'Commissioni tributarie provinciali e regionali',         0.00,       2582.28,      30.00, NULL, NULL);
INSERT INTO contributo VALUES (81, 'Giustizia tributaria', 'Commissioni tributarie provinciali e regionali',      2582.29,       5000.00,      60.00, NULL, NULL);
INSERT INTO contributo VALUES (82, 'Giustizia tributaria', 'Commissioni tributarie provinciali e regionali',      5000.01,      25000.00,     120.00, NULL, NULL);
INSERT INTO contributo VALUES (83, 'Giustizia tributaria', 'Commissioni tributarie provinciali e regionali',     25000.01,      75000.00,     250.00, NULL, NULL);
INSERT INTO contributo VALUES (84, 'Giustizia tributaria', 'Commissioni tributarie provinciali e regionali',     75000.01,     200000.00,     500.00, NULL, NULL);
INSERT INTO contributo VALUES (85, 'Giustizia tributaria', 'Commissioni tributarie provinciali e regionali',    200000.01,  2000000000.00,    1500.00, NULL, NULL);
INSERT INTO contributo VALUES (86, 'Giustizia tributaria', 'Commissioni tributarie provinciali e regionali',         0.00,          0.00,     120.00, NULL, NULL);

-- Art. 13 c. 6-bis: TAR and Consiglio di Stato (an appeal with variation 1).
INSERT INTO contributo VALUES (90, 'Giustizia amministrativa', 'Ricorso ordinario',                                           0.00,          0.00,     650.00, NULL, NULL); -- lett. e
INSERT INTO contributo VALUES (91, 'Giustizia amministrativa', 'Accesso, silenzio, cittadinanza, soggiorno, ottemperanza',    0.00,          0.00,     300.00, NULL, NULL); -- lett. a
INSERT INTO contributo VALUES (92, 'Giustizia amministrativa', 'Pubblico impiego',                                            0.00,          0.00,     325.00, NULL, NULL); -- lett. b
INSERT INTO contributo VALUES (93, 'Giustizia amministrativa', 'Rito abbreviato (libro IV tit. V c.p.a.)',                    0.00,          0.00,    1800.00, NULL, NULL); -- lett. c
-- Lett. d: "pari o inferiore a euro 200.000" holds 200.000,00.
INSERT INTO contributo VALUES (94, 'Giustizia amministrativa', 'Appalti (art. 119 c.1 lett. a-b c.p.a.)',                     0.00,     200000.00,    2000.00, NULL, NULL);
INSERT INTO contributo VALUES (95, 'Giustizia amministrativa', 'Appalti (art. 119 c.1 lett. a-b c.p.a.)',                200000.01,    1000000.00,    4000.00, NULL, NULL);
INSERT INTO contributo VALUES (96, 'Giustizia amministrativa', 'Appalti (art. 119 c.1 lett. a-b c.p.a.)',               1000000.01, 2000000000.00,    6000.00, NULL, NULL);
INSERT INTO contributo VALUES (97, 'Giustizia amministrativa', 'Ricorso straordinario al Presidente della Repubblica',        0.00,          0.00,     650.00, NULL, NULL); -- lett. e

INSERT INTO variazioni VALUES (1, 'Giudizio di impugnazione (appello, reclamo)', 0.5);
INSERT INTO variazioni VALUES (2, 'Giudizio di cassazione', 1.0);
INSERT INTO variazioni VALUES (3, 'Procedimento speciale (ingiunzione, cautelare, possessorio, sfratto, ATP)', -0.5);
INSERT INTO variazioni VALUES (4, 'Omessa indicazione della PEC o del fax del difensore o del codice fiscale della parte', 0.5);
INSERT INTO variazioni VALUES (5, 'Sezioni specializzate in materia di impresa - art. 13 c.1-bis', 1.0);
COMMIT;
